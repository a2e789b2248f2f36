#!/bin/sh
# CPU use of the window with a static scene: the runner plays the window fixture in real time on
# a virtual X display, and its CPU time (user + system) is compared with the wall time over a
# measured stretch after start-up. Prints one line with the share of one core.
#
#   bench/window_cpu.sh [BUILD_DIR] [SECONDS]      (defaults: build, 10)
#
# Needs Xvfb. The target is at most 2% of one core.
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$root/build"}
seconds=${2:-10}
runner="$build/adventure"
[ -x "$runner" ] || { echo "no runner at $runner; build first" >&2; exit 2; }
command -v Xvfb >/dev/null || { echo "Xvfb is not installed" >&2; exit 2; }

work=$(mktemp -d)
xvfb_pid=""
runner_pid=""
cleanup() {
  [ -n "$runner_pid" ] && kill "$runner_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# Xvfb writes the free display number it took to the fd given by -displayfd.
Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
display=":$(cat "$work/display")"

DISPLAY=$display "$runner" --content "$root/tests/fixtures/window" --data-dir "$work/data" --lang en \
  >"$work/out.txt" 2>/dev/null &
runner_pid=$!

# CPU ticks (user + system) of the runner so far.
ticks() { awk '{ print $14 + $15 }' "/proc/$runner_pid/stat"; }

sleep 2  # start-up: loading, first frames, texture uploads
kill -0 "$runner_pid" 2>/dev/null || { echo "the runner ended early:" >&2; cat "$work/out.txt" >&2; exit 1; }
t0=$(date +%s.%N)
c0=$(ticks)
sleep "$seconds"
c1=$(ticks)
t1=$(date +%s.%N)
hz=$(getconf CLK_TCK)

awk -v c="$((c1 - c0))" -v hz="$hz" -v t0="$t0" -v t1="$t1" 'BEGIN {
  cpu = c / hz; wall = t1 - t0;
  printf "window, static scene: %.2f%% of one core (%.2f s CPU over %.2f s wall)\n", 100 * cpu / wall, cpu, wall }'
