#!/bin/sh
# Installs the Debian packages the project needs (only those missing), configures, builds with
# all cores, then plays the game or runs every test.
#
#   tools/run.sh play [runner arguments...]   build and start the game
#   tools/run.sh test                         build and run the whole test suite (ctest)
#
# Environment: BUILD_DIR (default build), CMAKE_ARGS (extra configure arguments).
set -eu

PACKAGES="cmake g++ ninja-build pkg-config nlohmann-json3-dev libsimdjson-dev libgtest-dev libbenchmark-dev
libsdl2-dev libsdl2-mixer-dev libogg-dev libtheora-dev libvorbis-dev
libpng-dev libfreetype-dev xvfb xauth python3 python3-jsonschema"

# A clang build (the sanitizer build of CI, which also builds the fuzz targets) needs clang and
# its sanitizer and fuzzer runtimes.
case "${CMAKE_ARGS:-}" in
  *clang*|*ADVENTURE_FUZZ=ON*) PACKAGES="$PACKAGES clang-14 libclang-rt-14-dev" ;;
esac

root=$(cd "$(dirname "$0")/.." && pwd)
mode=${1:-}
[ $# -gt 0 ] && shift
case "$mode" in
  play|test) ;;
  *) echo "usage: tools/run.sh play|test [arguments...]" >&2; exit 2 ;;
esac

missing=""
for p in $PACKAGES; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
  echo "Installing:$missing"
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends $missing
fi

build=${BUILD_DIR:-"$root/build"}
jobs=$(nproc)
# shellcheck disable=SC2086
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release ${CMAKE_ARGS:-}
cmake --build "$build" -j "$jobs"

if [ "$mode" = play ]; then
  # Without --content the runner plays its built-in content: the chapter once content/ has its
  # game.json, the sandbox until then.
  exec "$build/adventure" "$@"
fi
cd "$build"
exec ctest --output-on-failure -j "$jobs" --timeout 300
