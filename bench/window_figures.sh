#!/usr/bin/env bash
# The window's figures, measured side by side with the trivial SDL program
# (bench/window/trivial_window.cpp) on one virtual screen, and printed with
# their ratios:
#   - CPU use (percent of one core) of the trivial program, bare and drawing
#     one full-screen texture; of the game's title screen with nothing
#     happening; of the busiest bath hall (50 animals); of the game while its
#     window is hidden (unmapped);
#   - the game's resident memory in the bath hall at the start and the end of
#     a longer run (--memory-minutes);
#   - start-up: the time from starting the process to its first presented
#     frame, median over runs, for the game and the trivial program.
# The game's figures are measured for the window's usual drawing (in software,
# presenting only what changed) and again through SDL's renderer
# (PURLO_RENDERER=gpu, the phones' way), printed below the first table.
#
# Usage: bench/window_figures.sh [--build DIR] [--seconds N] [--memory-minutes M]
#                                [--startup-runs R]
# Needs Xvfb and xdotool (Debian packages xvfb, xdotool). Runs on its own
# virtual screen, so it does not disturb a desktop.
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
build="$here/../build"
seconds=10
memory_minutes=0
startup_runs=7
while [ $# -gt 0 ]; do
  case "$1" in
    --build) build="$2"; shift 2 ;;
    --seconds) seconds="$2"; shift 2 ;;
    --memory-minutes) memory_minutes="$2"; shift 2 ;;
    --startup-runs) startup_runs="$2"; shift 2 ;;
    *) echo "unknown option $1" >&2; exit 2 ;;
  esac
done
game="$build/purlo"
trivial="$build/purlo_trivial_window"
. "$here/window_common.sh"
need_window_tools "$game" "$trivial"

start_work purlo_window_figures

start_virtual_screen "$work"
pids+=("$screen_pid")

# A save whose first-run help is done, with all fifty animals in the
# fifty-seat bath.
save="$work/save"
make_busy_save "$game" "$save" "$work"

# --- CPU ----------------------------------------------------------------------
"$trivial" >/dev/null 2>&1 & tp=$!; pids+=($tp)
window_of "$tp" >/dev/null; sleep 1
trivial_cpu=$(cpu_percent "$tp" "$seconds"); trivial_rss=$(rss_mib "$tp"); kill "$tp"; wait "$tp" 2>/dev/null || true

"$trivial" --texture >/dev/null 2>&1 & tp=$!; pids+=($tp)
window_of "$tp" >/dev/null; sleep 1
texture_cpu=$(cpu_percent "$tp" "$seconds"); kill "$tp"; wait "$tp" 2>/dev/null || true

# The game's figures with one way of drawing the window (PURLO_RENDERER:
# "software" draws each frame in software and presents only what changed,
# "gpu" draws through SDL's renderer); sets <figure>_<way> variables.
measure_game() {
  local way=$1 gp wid
  rm -rf "$work/play"; cp -r "$save" "$work/play"
  PURLO_RENDERER=$way "$game" --save-dir "$work/play" >"$work/game.log" 2>&1 & gp=$!; pids+=($gp)
  wid=$(window_of "$gp")
  [ -n "$wid" ] || { echo "the game's window did not appear" >&2; cat "$work/game.log" >&2; exit 1; }
  sleep 1
  tap "$wid" 288 513  # the caution screen, to the title
  sleep 2
  printf -v "title_$way" %s "$(cpu_percent "$gp" "$seconds")"
  tap "$wid" 288 745  # the title's start button, to the bath hall
  sleep 5
  printf -v "rss_start_$way" %s "$(rss_mib "$gp")"
  printf -v "hall_$way" %s "$(cpu_percent "$gp" "$seconds")"
  xdotool windowunmap "$wid"
  sleep 1
  printf -v "hidden_$way" %s "$(cpu_percent "$gp" "$seconds")"
  xdotool windowmap "$wid"
  sleep 1
  printf -v "rss_end_$way" %s "$(rss_mib "$gp")"
  if [ "$memory_minutes" -gt 0 ] && [ "$way" = software ]; then
    echo "memory: resident MiB each minute in the bath hall" >&2
    for m in $(seq "$memory_minutes"); do
      sleep 60
      printf -v "rss_end_$way" %s "$(rss_mib "$gp")"
      echo "  minute $m: $(rss_mib "$gp")" >&2
    done
  fi
  kill "$gp"; wait "$gp" 2>/dev/null || true
}
measure_game software
measure_game gpu
title_cpu=$title_software hall_cpu=$hall_software hidden_cpu=$hidden_software
rss_start=$rss_start_software rss_end=$rss_end_software

# --- Start-up -------------------------------------------------------------------
: >"$work/start_game"; : >"$work/start_gpu"; : >"$work/start_trivial"
for _ in $(seq "$startup_runs"); do
  first_frame_ms "$trivial" >>"$work/start_trivial"
  rm -rf "$work/boot"; cp -r "$save" "$work/boot"
  first_frame_ms "$game" --save-dir "$work/boot" >>"$work/start_game"
  rm -rf "$work/boot"; cp -r "$save" "$work/boot"
  first_frame_ms env PURLO_RENDERER=gpu "$game" --save-dir "$work/boot" >>"$work/start_gpu"
done
start_trivial=$(median <"$work/start_trivial")
start_game=$(median <"$work/start_game")
start_gpu=$(median <"$work/start_gpu")

printf '%-44s %10s %10s %8s\n' "figure" "game" "trivial" "ratio"
printf '%-44s %10s %10s %8s\n' "CPU %, trivial program, bare" "-" "$trivial_cpu" "-"
printf '%-44s %10s %10s %8s\n' "CPU %, trivial program, one full texture" "-" "$texture_cpu" "-"
printf '%-44s %10s %10s %8s\n' "CPU %, title screen at rest" "$title_cpu" "$trivial_cpu" "$(ratio "$title_cpu" "$trivial_cpu")"
printf '%-44s %10s %10s %8s\n' "CPU %, 50-animal bath hall" "$hall_cpu" "$trivial_cpu" "$(ratio "$hall_cpu" "$trivial_cpu")"
printf '%-44s %10s %10s %8s\n' "CPU %, window hidden" "$hidden_cpu" "$trivial_cpu" "$(ratio "$hidden_cpu" "$trivial_cpu")"
printf '%-44s %10s %10s %8s\n' "resident MiB, bath hall after 5 s" "$rss_start" "$trivial_rss" "$(ratio "$rss_start" "$trivial_rss")"
printf '%-44s %10s %10s %8s\n' "resident MiB, end of run / after 5 s" "$rss_end" "$rss_start" "$(ratio "$rss_end" "$rss_start")"
printf '%-44s %10s %10s %8s\n' "start-up to first frame, ms (median)" "$start_game" "$start_trivial" "$(ratio "$start_game" "$start_trivial")"
echo "the same through SDL's renderer (PURLO_RENDERER=gpu):"
printf '%-44s %10s %10s %8s\n' "CPU %, title screen at rest, gpu" "$title_gpu" "$trivial_cpu" "$(ratio "$title_gpu" "$trivial_cpu")"
printf '%-44s %10s %10s %8s\n' "CPU %, 50-animal bath hall, gpu" "$hall_gpu" "$trivial_cpu" "$(ratio "$hall_gpu" "$trivial_cpu")"
printf '%-44s %10s %10s %8s\n' "CPU %, window hidden, gpu" "$hidden_gpu" "$trivial_cpu" "$(ratio "$hidden_gpu" "$trivial_cpu")"
printf '%-44s %10s %10s %8s\n' "resident MiB, bath hall after 5 s, gpu" "$rss_start_gpu" "$trivial_rss" "$(ratio "$rss_start_gpu" "$trivial_rss")"
printf '%-44s %10s %10s %8s\n' "start-up to first frame, ms (median), gpu" "$start_gpu" "$start_trivial" "$(ratio "$start_gpu" "$start_trivial")"
