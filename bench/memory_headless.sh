#!/usr/bin/env bash
# Memory over a long headless play of the busiest bath hall: HOURS of game
# time (default 8) on the virtual clock, with the player tapping the baths
# now and then and the frame drawn (offscreen) once a game minute. Prints the
# resident memory once a game hour and the last figure against the one after
# the first hour (the goal: within 5 %).
#
# Usage: bench/memory_headless.sh [--build DIR] [--hours H]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="$here/../build"
hours=8
while [ $# -gt 0 ]; do
  case "$1" in
    --build) build="$2"; shift 2 ;;
    --hours) hours="$2"; shift 2 ;;
    *) echo "unknown option $1" >&2; exit 2 ;;
  esac
done
game="$build/purlo"
base=/tmp
[ -d /dev/shm ] && base=/dev/shm  # saves after every credit: keep them in memory
work="$(mktemp -d "$base/purlo_memory.XXXXXX")"
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT

script="$work/play.script"
{
  echo "set selectedBath 33"
  for i in $(seq 0 49); do echo "set animalState $i unlocked 1"; done
  echo "goto rm_bath00"
  for h in $(seq "$hours"); do
    for m in $(seq 60); do
      # A few taps over the bath each minute collect what the animals offer.
      for k in 0 1 2 3 4 5; do
        echo "tap $(( (m * 97 + k * 83) % 460 + 60 )) $(( (m * 61 + k * 131) % 500 + 330 ))"
      done
      echo "seconds 60"
      echo "screenshot $work/frame.png"
    done
    echo "dump $work/hour$h.json"
  done
  echo "seconds 3600"  # time to read the last figure before the run ends
} >"$script"

"$game" --headless --seed 3 --save-dir "$work/save" --script "$script" >/dev/null 2>"$work/err.txt" &
pid=$!
declare -A rss
done_hours=0
while kill -0 "$pid" 2>/dev/null; do
  for h in $(seq $((done_hours + 1)) "$hours"); do
    [ -e "$work/hour$h.json" ] || break
    rss[$h]=$(awk '/VmRSS/ {printf "%.1f", $2 / 1024}' "/proc/$pid/status" 2>/dev/null || echo 0)
    echo "game hour $h: resident ${rss[$h]} MiB"
    done_hours=$h
  done
  sleep 0.1
done
status=0
wait "$pid" || status=$?
if [ "$status" -ne 0 ]; then echo "the run failed ($status):" >&2; tail -5 "$work/err.txt" >&2; exit 1; fi
first=${rss[1]:-0}
last=${rss[$done_hours]:-0}
awk -v a="$first" -v b="$last" 'BEGIN {printf "after hour 1: %.1f MiB, at the end: %.1f MiB, ratio %.3f\n", a, b, (a > 0 ? b / a : 0)}'
