# What the window's measuring scripts share (sourced by window_figures.sh,
# startup_breakdown.sh and web_figures.sh): their scratch folder, the tools they
# need, their own virtual screen, the time to a first frame, CPU and memory of
# a process, taps on the window, and the save of the busiest bath hall.

# A scratch folder $work (named after $1) for the script, removed at its exit
# with every process whose id the script adds to $pids.
start_work() {
  work="$(mktemp -d "/tmp/$1.XXXXXX")"
  pids=()
  trap end_work EXIT
}
end_work() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}

# Stops with a message unless Xvfb, xdotool and the given programs are there.
need_window_tools() {
  local tool program
  for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null || { echo "needs $tool (apt-get install xvfb xdotool)" >&2; exit 2; }
  done
  for program in "$@"; do
    [ -x "$program" ] || { echo "build first: $program" >&2; exit 2; }
  done
}

# Starts a virtual screen on a free display number, logging into folder $1,
# exports DISPLAY and waits until it answers; its process id is in $screen_pid.
start_virtual_screen() {
  local display=90
  while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
  Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp >"$1/xvfb.log" 2>&1 &
  screen_pid=$!
  export DISPLAY=":$display"
  for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
}

# Milliseconds from starting a command to its first presented frame.
first_frame_ms() {
  local t0 line
  t0=$(date +%s%N)
  line=$(PURLO_FIRST_FRAME_EXIT=1 "$@" 2>/dev/null | awk '/^first-frame/ {print $2}')
  [ -n "$line" ] && awk -v a="$t0" -v b="$line" 'BEGIN {printf "%.1f\n", (b - a) / 1e6}'
}

# The median of the numbers on standard input, one a line.
median() { sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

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

# Makes save folder $2 with game $1 (a headless run, scratch files in $3): the
# first-run help done, all fifty animals in the fifty-seat bath.
make_busy_save() {
  local game=$1 save=$2 work=$3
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
}
