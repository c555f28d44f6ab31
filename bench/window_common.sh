# What the window's measuring scripts share (sourced by window_figures.sh and
# startup_breakdown.sh): the tools they need, their own virtual screen, and the
# time to a first frame.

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
