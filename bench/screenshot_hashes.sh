#!/usr/bin/env bash
# Prints a hash of each headless screenshot of a fixed walk (every screen the
# game registers, the busiest bath hall, the main menu over it) in four
# languages, one "name hash" a line. Run it before and after a change that
# should not change what is drawn, and compare the two outputs.
#
# Usage: bench/screenshot_hashes.sh [BUILD_DIR] [KEEP_DIR]
# With KEEP_DIR the screenshots are kept there, to look at or compare.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="${1:-$here/../build}"
game="$build/purlo"
keep="${2:-}"
work="$(mktemp -d /tmp/purlo_hashes.XXXXXX)"
trap 'rm -rf "$work"' EXIT

# Screen names written in the sources; those the game does not register are skipped.
screens=$(grep -rhoE '"rm_[A-Za-z0-9_]+"' "$here/../src" | tr -d '"' | sort -u)
for lang in ko-KR en-US ru-RU vi-VN; do
  shots="$work/$lang"
  mkdir -p "$shots"
  script="$work/$lang.script"
  echo "seconds 1" >"$script"
  echo "screenshot $shots/00_start.png" >>"$script"
  for s in $screens; do
    [ "$s" = rm_start ] && continue
    # Only screens this build has (a goto to an unknown screen stops the run).
    printf 'goto %s\nquit\n' "$s" >"$work/probe.script"
    "$game" --headless --save-dir "$work/probe" --script "$work/probe.script" >/dev/null 2>&1 || continue
    printf 'goto %s\nseconds 2\nscreenshot %s/%s.png\n' "$s" "$shots" "$s" >>"$script"
  done
  echo "set selectedBath 33" >>"$script"
  for i in $(seq 0 49); do echo "set animalState $i unlocked 1" >>"$script"; done
  printf 'goto rm_bath00\nseconds 20\nscreenshot %s/zz_busy_hall.png\n' "$shots" >>"$script"
  printf 'back\nframes 30\nscreenshot %s/zz_menu.png\n' "$shots" >>"$script"
  rm -rf "$work/save"
  "$game" --headless --seed 7 --lang "$lang" --save-dir "$work/save" --script "$script" >/dev/null
  for f in "$shots"/*.png; do
    echo "$lang/$(basename "$f" .png) $(sha256sum "$f" | cut -c1-16)"
  done
  if [ -n "$keep" ]; then mkdir -p "$keep/$lang" && cp "$shots"/*.png "$keep/$lang/"; fi
done
