#!/bin/sh
# Kills the runner at random moments of a saving loop, COUNT times, and after each kill checks
# that a continue works: the relaunch ends with status 0 and no error line, no save is moved
# aside, and a save that exists resumes one of the two scenes the loop walks between.
#
#   tools/kill_loop.sh RUNNER COUNT WORK_DIR [SEED]
#
# The loop plays tests/fixtures/play: a new game, then through the room's door to the hall and
# back, again and again; every scene change saves. The moments are drawn from SEED (default 1),
# so a failing run can be repeated.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
runner=${1:?usage: tools/kill_loop.sh RUNNER COUNT WORK_DIR [SEED]}
count=${2:?usage: tools/kill_loop.sh RUNNER COUNT WORK_DIR [SEED]}
work=${3:?usage: tools/kill_loop.sh RUNNER COUNT WORK_DIR [SEED]}
seed=${4:-1}
content="$root/tests/fixtures/play"
rm -rf "$work"
mkdir -p "$work/data"

{
  echo "frames 2"
  echo "tap-object Menu/Canvas/NewGame"
  echo "until-scene Room"
  i=0
  while [ $i -lt 500 ]; do
    printf 'frames 40\ntap-object Room/Door\nuntil-scene Hall\nframes 40\ntap-object Hall/Back\nuntil-scene Room\n'
    i=$((i + 1))
  done
} >"$work/saving.script"
printf 'frames 2\ntap-object Menu/Canvas/Continue\nframes 120\ndump\n' >"$work/continue.script"

# The moments: COUNT delays between 0 and 1.5 seconds.
awk -v seed="$seed" -v count="$count" 'BEGIN { srand(seed); for (i = 0; i < count; i++) printf "%.3f\n", rand() * 1.5 }' \
  >"$work/delays"

kill=0
while read -r delay; do
  kill=$((kill + 1))
  "$runner" --headless --content "$content" --data-dir "$work/data" --lang en --script "$work/saving.script" \
    >"$work/saving.log" 2>&1 &
  pid=$!
  sleep "$delay"
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true

  status=0
  "$runner" --headless --content "$content" --data-dir "$work/data" --lang en --script "$work/continue.script" \
    >"$work/continue.log" 2>&1 || status=$?
  problem=""
  if [ "$status" -ne 0 ]; then
    problem="the continue ended with status $status"
  elif grep -q '^\[error\]' "$work/continue.log"; then
    problem="the continue logged an error"
  elif [ -e "$work/data/SAVE/data.sav.bad" ]; then
    problem="the save was moved aside"
  elif [ -e "$work/data/SAVE/data.sav" ] && ! grep -q '"activeScene":"\(Room\|Hall\)"' "$work/continue.log"; then
    problem="the continue did not resume the room or the hall"
  fi
  if [ -n "$problem" ]; then
    echo "kill $kill of $count (after $delay s, seed $seed): $problem"
    cat "$work/continue.log"
    exit 1
  fi
done <"$work/delays"
echo "kill loop: $count kills, every continue worked"
