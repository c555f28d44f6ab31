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

work="$(mktemp -d /tmp/purlo_window_figures.XXXXXX)"
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

start_virtual_screen "$work"
pids+=("$screen_pid")

ticks=$(getconf CLK_TCK)
# CPU time (ticks) of a process and all its threads.
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
# Percent of one core a process uses over the next N seconds.
cpu_percent() {
  local pid=$1 secs=$2 a b
  a=$(cpu_ticks "$pid"); sleep "$secs"; b=$(cpu_ticks "$pid")
  awk -v a="$a" -v b="$b" -v t="$ticks" -v s="$secs" 'BEGIN {printf "%.1f", (b - a) * 100 / t / s}'
}
rss_mib() { awk '/VmRSS/ {printf "%.1f", $2 / 1024}' "/proc/$1/status"; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {if (b > 0) printf "%.2f", a / b; else print "-"}'; }

# The window of a process, once it is shown.
window_of() {
  local pid=$1 wid=""
  for _ in $(seq 100); do
    wid=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -1 || true)
    [ -n "$wid" ] && break
    sleep 0.1
  done
  echo "$wid"
}
# A tap at logical (x, y) on the game's letterboxed 576 x 1024 screen.
tap() {
  local wid=$1 x=$2 y=$3 geo w h
  geo=$(xdotool getwindowgeometry --shell "$wid")
  w=$(echo "$geo" | awk -F= '/WIDTH/ {print $2}')
  h=$(echo "$geo" | awk -F= '/HEIGHT/ {print $2}')
  read -r wx wy < <(awk -v w="$w" -v h="$h" -v x="$x" -v y="$y" 'BEGIN {
    s = w / 576 < h / 1024 ? w / 576 : h / 1024
    printf "%d %d\n", (w - 576 * s) / 2 + x * s, (h - 1024 * s) / 2 + y * s }')
  xdotool mousemove --window "$wid" "$wx" "$wy" click 1
  sleep 0.3
}

# A save whose first-run help is done, with all fifty animals in the
# fifty-seat bath, made by a headless run.
save="$work/save"
{
  printf 'frames 2\ntap 288 513\nframes 1\ntap 288 745\nframes 1\n'
  for _ in 1 2 3 4 5 6; do echo "tap 291 759"; done
  echo "frames 2"
  echo "set selectedBath 33"
  for i in $(seq 0 49); do echo "set animalState $i unlocked 1"; done
  echo "goto rm_bath00"
  echo "seconds 30"
} >"$work/prep.script"
"$game" --headless --save-dir "$save" --script "$work/prep.script" >/dev/null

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
