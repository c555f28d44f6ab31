#!/usr/bin/env bash
# Where the window's start-up goes: runs the game (both ways of drawing the
# window) and the trivial SDL program (bench/window/trivial_window.cpp, bare
# and drawing one full-screen texture, as a first frame with pictures costs
# through SDL's renderer) on one virtual screen, and prints for each start-up
# mark the median time from starting the process, in milliseconds, with the
# step from the mark before.
# The game's marks come from PURLO_STARTUP_TRACE (src/platform/startup_trace.h);
# some are made on the thread that gets the game ready ("first screen",
# "pictures decoded") while the main thread starts SDL's video and opens the
# window. The last line of each block is the first presented frame.
#
# Usage: bench/startup_breakdown.sh [--build DIR] [--runs N]
# Needs Xvfb and xdotool (Debian packages xvfb, xdotool).
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
build="$here/../build"
runs=15
while [ $# -gt 0 ]; do
  case "$1" in
    --build) build="$2"; shift 2 ;;
    --runs) runs="$2"; shift 2 ;;
    *) echo "unknown option $1" >&2; exit 2 ;;
  esac
done
game="$build/purlo"
trivial="$build/purlo_trivial_window"
. "$here/window_common.sh"
need_window_tools "$game" "$trivial"

start_work purlo_startup
start_virtual_screen "$work"
pids+=("$screen_pid")

# A save past the first-run help, so that the game starts as a returning player's does.
printf 'frames 2\ntap 288 513\nframes 1\ntap 288 745\nframes 1\n' >"$work/prep.script"
"$game" --headless --save-dir "$work/save" --script "$work/prep.script" >/dev/null

# One run: "<mark> <ms since the start>" lines, the first frame last.
run_once() {
  local t0
  t0=$(date +%s%N)
  PURLO_STARTUP_TRACE=1 PURLO_FIRST_FRAME_EXIT=1 "$@" 2>"$work/trace" >"$work/out" || true
  { grep '^startup ' "$work/trace" || true; awk '/^first-frame/ {print "startup", $2, "first frame"}' "$work/out"; } |
    awk -v t0="$t0" '{ns = $2; $1 = ""; $2 = ""; sub(/^  /, ""); printf "%s\t%.3f\n", $0, (ns - t0) / 1e6}'
}
# Medians of every mark over the runs, earliest first.
report() {
  awk -F'\t' '
    { if (!($1 in n)) order[++k] = $1; v[$1, ++n[$1]] = $2 }
    END {
      for (i = 1; i <= k; i++) {
        m = order[i]; c = n[m]
        for (a = 1; a <= c; a++) s[a] = v[m, a]
        for (a = 1; a <= c; a++) for (b = a + 1; b <= c; b++) if (s[b] < s[a]) { t = s[a]; s[a] = s[b]; s[b] = t }
        med[i] = (c % 2) ? s[(c + 1) / 2] : (s[c / 2] + s[c / 2 + 1]) / 2
      }
      for (a = 1; a <= k; a++) for (b = a + 1; b <= k; b++) if (med[b] < med[a]) {
        t = med[a]; med[a] = med[b]; med[b] = t; t = order[a]; order[a] = order[b]; order[b] = t
      }
      prev = 0
      for (i = 1; i <= k; i++) {
        printf "  %-24s %8.1f ms %+8.1f\n", order[i], med[i], med[i] - prev
        prev = med[i]
      }
    }' "$1"
}

: >"$work/software"; : >"$work/gpu"; : >"$work/trivial"; : >"$work/texture"
for _ in $(seq "$runs"); do
  run_once "$trivial" >>"$work/trivial"
  run_once "$trivial" --texture >>"$work/texture"
  for way in software gpu; do
    rm -rf "$work/boot"; cp -r "$work/save" "$work/boot"
    PURLO_RENDERER=$way run_once "$game" --save-dir "$work/boot" >>"$work/$way"
  done
done
echo "the game, drawing in software (median of $runs runs):"
report "$work/software"
echo "the game, through SDL's renderer (PURLO_RENDERER=gpu):"
report "$work/gpu"
echo "the trivial program:"
report "$work/trivial"
echo "the trivial program drawing one full-screen texture:"
report "$work/texture"
