#!/usr/bin/env bash
# The browser build's figures, measured in headless Chromium beside the
# native window's (on a virtual screen, as bench/window_figures.sh does) and
# the trivial SDL page (bench/web/trivial_page.cpp, built the same way from
# the same SDL library), and printed with their ratios and targets:
#   - the whole transfer of the page, compressed as a web server sends it
#     (gzip -9, and brotli -q 11 where the brotli tool is installed);
#   - start to first frame: from opening the page to its first frame (and from
#     starting the browser), median over runs, against the native window's;
#   - CPU (percent of one core, every process of the browser) of the title
#     screen at rest against the trivial page, of a hidden tab, and of the
#     busiest bath hall (50 animals);
#   - memory (WebAssembly memory plus the JavaScript heap in use) in the
#     busiest bath hall against the native window's resident memory, and how
#     flat it stays over the run (--memory-minutes, 30 by default);
#   - the busiest bath hall's frame (logic and drawing) run in WebAssembly in
#     the page (bench/web/bath_frames.cpp), median, against the native
#     benchmark's (BM_BathHallWindow of build/purlo_bench).
#
# Usage: bench/web_figures.sh [--build DIR] [--web-build DIR] [--seconds N]
#                             [--memory-minutes M] [--startup-runs R]
# Needs `make build web` first, and Xvfb and xdotool for the native figures.
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
build="$here/../build"
web_build="$here/../build-web"
seconds=10
memory_minutes=30
startup_runs=7
while [ $# -gt 0 ]; do
  case "$1" in
    --build) build="$2"; shift 2 ;;
    --web-build) web_build="$2"; shift 2 ;;
    --seconds) seconds="$2"; shift 2 ;;
    --memory-minutes) memory_minutes="$2"; shift 2 ;;
    --startup-runs) startup_runs="$2"; shift 2 ;;
    *) echo "unknown option $1" >&2; exit 2 ;;
  esac
done
game="$build/purlo"
. "$here/window_common.sh"
need_window_tools "$game"
[ -f "$web_build/site/purlo.html" ] || { echo "build first: make web" >&2; exit 2; }

# The figures' own pages, beside the game's build.
echo "building the figures' pages ..." >&2
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}  # the optimiser finds Debian's acorn there
cmake --build "$web_build/game" -j "${JOBS:-4}" --target purlo_bath_frames purlo_trivial_page >/dev/null

start_work purlo_web_figures

# The busiest bath hall's save, as a file for the page's "load a save".
make_busy_save "$game" "$work/save" "$work"
"$game" --save-dir "$work/save" --export-save "$work/busy.save" >/dev/null

# --- Native ---------------------------------------------------------------------
echo "native window ..." >&2
start_virtual_screen "$work"
pids+=("$screen_pid")
: >"$work/start_native"
for _ in $(seq "$startup_runs"); do
  rm -rf "$work/boot"
  first_frame_ms "$game" --save-dir "$work/boot" >>"$work/start_native"
done
start_native=$(median <"$work/start_native")
cp -r "$work/save" "$work/play"
"$game" --save-dir "$work/play" >"$work/game.log" 2>&1 & gp=$!; pids+=($gp)
wid=$(window_of "$gp")
[ -n "$wid" ] || { echo "the game's window did not appear" >&2; cat "$work/game.log" >&2; exit 1; }
sleep 1
tap "$wid" 288 513  # the caution screen, to the title
sleep 1
tap "$wid" 288 745  # the title's start button, to the bath hall
sleep 5
rss_native=$(rss_mib "$gp")
kill "$gp"; wait "$gp" 2>/dev/null || true
frame_native=$("$build/purlo_bench" --benchmark_filter='BM_BathHallWindow$' --benchmark_format=json \
  2>/dev/null | python3 -c 'import json, sys; print("%.2f" % (json.load(sys.stdin)["benchmarks"][0]["ns_per_frame"] / 1e6))')

# --- Browser --------------------------------------------------------------------
python3 "$here/web/figures.py" --site "$web_build/site" --bench-site "$web_build/game/bench" \
  --seconds "$seconds" --memory-minutes "$memory_minutes" --startup-runs "$startup_runs" \
  --busy-save "$work/busy.save" >"$work/web.json"

python3 - "$work/web.json" "$start_native" "$rss_native" "$frame_native" <<'EOF'
import json, sys
w = json.load(open(sys.argv[1]))
start_native, rss_native, frame_native = map(float, sys.argv[2:5])
mib = 2 ** 20
t = w["transfer"]
def ratio(a, b):
    return f"{a / b:.2f}" if b else "-"
rows = [
    ("transfer, files fetched, MiB as is", f"{t['raw'] / mib:.2f}", "", "", ""),
    ("transfer, gzip -9, MiB", f"{t['gzip'] / mib:.2f}", "", "", "<= 7.63 (8 MB)"),
    ("transfer, brotli -q 11, MiB", f"{t['brotli'] / mib:.2f}" if t["brotli"] else "no brotli", "", "", "<= 7.63 (8 MB)"),
    ("start to first frame, ms: page opened", w["start_game_ms"], start_native, ratio(w["start_game_ms"], start_native), "ratio <= 2"),
    ("start to first frame, ms: browser started", w["start_game_cold_ms"], start_native, ratio(w["start_game_cold_ms"], start_native), ""),
    ("trivial page's first frame, ms: page opened", w["start_trivial_ms"], "", "", ""),
    ("CPU %, title at rest / trivial page", w["cpu_title"], w["cpu_trivial"], ratio(w["cpu_title"], w["cpu_trivial"]), "ratio <= 2"),
    ("  the page's process alone", w["cpu_title_page"], w["cpu_trivial_page"], ratio(w["cpu_title_page"], w["cpu_trivial_page"]), ""),
    ("CPU %, hidden tab (whole browser)", w["cpu_hidden"], "", "", "< 2"),
    ("  the page's process alone", w["cpu_hidden_page"], "", "", ""),
    ("CPU %, busiest bath hall", w["cpu_hall"], w["cpu_trivial"], ratio(w["cpu_hall"], w["cpu_trivial"]), ""),
    ("memory MiB, hall after 5 s (wasm + JS) / native", w["mem_start"], rss_native, ratio(w["mem_start"], rss_native), "ratio <= 1.5"),
    ("  of it WebAssembly memory / JS heap", w["mem_wasm_start"], w["mem_js_start"], "", ""),
    (f"memory MiB, end of {w['mem_minutes']} min / start", w["mem_end"], w["mem_start"], ratio(w["mem_end"], w["mem_start"]), "within 5 %"),
    ("memory MiB, highest of the run / start", w["mem_max"], w["mem_start"], ratio(w["mem_max"], w["mem_start"]), ""),
    ("busiest frame ms, wasm median / native", f"{w['frames']['median']:.2f}", frame_native, ratio(w["frames"]["median"], frame_native), "median < 8"),
    ("  wasm 90th percentile, mean", f"{w['frames']['p90']:.2f}", f"{w['frames']['mean']:.2f}", "", ""),
    ("  wasm logic alone, median", f"{w['frames']['logicMedian']:.3f}", "", "", ""),
]
print(f"{'figure':<50} {'browser':>10} {'native/yardstick':>16} {'ratio':>7}  target")
for name, a, b, r, target in rows:
    print(f"{name:<50} {a!s:>10} {b!s:>16} {r:>7}  {target}")
print(f"(the hall run ended on {'the bath hall' if w['mem_still_in_hall'] else 'another screen'}; "
      f"{w['hall_animals']} animals; files fetched: {', '.join(t['files'])})")
EOF
