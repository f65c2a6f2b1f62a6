#!/bin/sh
# CPU used by the terminal front-end while the program waits at the language prompt: runs the
# program in a private tmux pane of 80 x 30 and measures its processor time over 10 seconds,
# as a share of one core.
#
#   bench/idle_cpu_terminal.sh [path/to/hydrodesign]   (default: build/hydrodesign)
set -eu

here=$(cd "$(dirname "$0")/.." && pwd)
program=${1:-$here/build/hydrodesign}
seconds=10
socket=hydro-idle-$$
scratch=$(mktemp -d)

command -v tmux >/dev/null || { echo "tmux is not installed" >&2; exit 2; }
[ -x "$program" ] || { echo "no program at $program" >&2; exit 2; }
program=$(cd "$(dirname "$program")" && pwd)/$(basename "$program")

cleanup() {
  socket_file=$(tmux -L "$socket" display -p '#{socket_path}' 2>/dev/null || true)
  tmux -L "$socket" kill-server 2>/dev/null || true
  [ -z "$socket_file" ] || rm -f "$socket_file"
  rm -rf "$scratch"
}
trap cleanup EXIT INT TERM

printf 'set -g status off\nset -g remain-on-exit on\n' > "$scratch/tmux.conf"
tmux -L "$socket" -f "$scratch/tmux.conf" new-session -d -x 80 -y 30 -c "$scratch" \
  "exec $program --display=terminal"

# The program is the pane's process; wait for its language prompt (the cursor shown on a "? ").
pid=$(tmux -L "$socket" display -p -t 0 '#{pane_pid}')
waited=0
until tmux -L "$socket" capture-pane -p -t 0 2>/dev/null | grep -q '? *$' &&
      [ "$(tmux -L "$socket" display -p -t 0 '#{cursor_flag}')" = 1 ]; do
  sleep 0.2
  waited=$((waited + 1))
  if [ "$waited" -gt 150 ] || [ "$(tmux -L "$socket" display -p -t 0 '#{pane_dead}')" = 1 ]; then
    echo "the program did not reach its language prompt:" >&2
    tmux -L "$socket" capture-pane -p -t 0 >&2
    exit 1
  fi
done

# Fields 14 and 15 of /proc/PID/stat: user and system time in clock ticks.
ticks() { sed 's/^.*) //' "/proc/$pid/stat" | awk '{print $12 + $13}'; }
if [ "$(cat "/proc/$pid/comm")" != "$(basename "$program" | cut -c1-15)" ]; then
  echo "the pane's process $pid is not the program" >&2
  exit 1
fi
before=$(ticks)
start=$(date +%s.%N)
sleep "$seconds"
after=$(ticks)
end=$(date +%s.%N)
hz=$(getconf CLK_TCK)

awk -v t="$((after - before))" -v hz="$hz" -v s="$start" -v e="$end" 'BEGIN {
  share = t / hz / (e - s)
  printf "idle at the language prompt: %d ticks in %.1f s = %.2f%% of one core\n", t, e - s, share * 100
}'
