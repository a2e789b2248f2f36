#!/bin/sh
# Runs every fuzz target of a build configured with -DADVENTURE_FUZZ=ON (clang), each from its
# committed seeds in tests/fuzz/corpus/NAME for a fixed time, a few at a time; fails when any
# target finds a crash, a leak, a hang or an input that takes too much memory.
#
#   tools/fuzz.sh BUILD_DIR [SECONDS_EACH] [AT_A_TIME]     (defaults: 25 seconds, 2 at a time)
#
# What a target finds is kept as BUILD_DIR/fuzz/findings/NAME-*; run the target on that file to
# see it again. The inputs each run adds are kept in BUILD_DIR/fuzz/corpus/NAME, so a later run
# goes on from them.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:?usage: tools/fuzz.sh BUILD_DIR [SECONDS_EACH] [AT_A_TIME]}
seconds=${2:-25}
jobs=${3:-2}
mkdir -p "$build/fuzz/findings" "$build/fuzz/logs"

run_one() {
  name=$1
  mkdir -p "$build/fuzz/corpus/$name"
  if "$build/tests/fuzz/fuzz_$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -artifact_prefix="$build/fuzz/findings/$name-" -print_final_stats=1 \
      "$build/fuzz/corpus/$name" "$root/tests/fuzz/corpus/$name" >"$build/fuzz/logs/$name.log" 2>&1; then
    echo "fuzz $name: nothing found ($(grep -o 'stat::number_of_executed_units: *[0-9]*' "$build/fuzz/logs/$name.log" | grep -o '[0-9]*$') runs)"
  else
    echo "fuzz $name: FOUND A PROBLEM; the end of $build/fuzz/logs/$name.log:"
    tail -n 40 "$build/fuzz/logs/$name.log"
    return 1
  fi
}

names=$(ls "$root/tests/fuzz/corpus")
failed=0
# Up to `jobs` targets at once; each one's result line is printed when it ends.
pids=""
for name in $names; do
  run_one "$name" &
  pids="$pids $!"
  while [ "$(jobs -p | wc -l)" -ge "$jobs" ]; do sleep 1; done
done
for pid in $pids; do
  wait "$pid" || failed=1
done
exit $failed
