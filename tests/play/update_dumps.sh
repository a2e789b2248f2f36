#!/bin/sh
# Stores the last dump line of every playthrough's latest run as its expected line, for when a
# change to the dump (a new field) or to a playthrough is meant. Run the playthroughs first:
#
#   ctest --test-dir build -R '^play\.' ; tests/play/update_dumps.sh build
#
# Then read the diff of tests/fixtures/play_dumps before committing it.
set -eu
build=${1:?usage: tests/play/update_dumps.sh BUILD_DIR}
repo=$(cd "$(dirname "$0")/../.." && pwd)
for script in "$repo"/tests/play/*.script; do
  file=$(sed -n 's/^# dump: *//p' "$script")
  [ -n "$file" ] || continue
  run="$build/tests/play/$(basename "$script" .script)/run1.txt"
  if [ ! -f "$run" ]; then
    echo "$run is missing: run the playthroughs first" >&2
    exit 1
  fi
  grep '^{"dump":' "$run" | tail -n 1 > "$repo/$file"
done
