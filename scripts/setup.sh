#!/usr/bin/env bash
# Installs what the build needs (Debian packages), then configures and builds into the build
# folder (default: build). Further arguments go to CMake.
#   bash scripts/setup.sh [--game] [build folder] [CMake arguments...]
# With --game it installs only what building and running the game needs and configures the game
# alone (no tests, no benchmarks); otherwise it installs the test toolchain as well.
# The generator is Ninja unless QUENBRAK_GENERATOR names another; set to nothing, CMake chooses
# (its default, or the one a configured build folder already has).
set -euo pipefail
cd "$(dirname "$0")/.."

game_only=false
if [[ ${1:-} == --game ]]; then
  game_only=true
  shift
fi

packages=(cmake ninja-build g++ pkgconf libsdl2-dev libsdl2-mixer-dev libpng-dev libjpeg-dev
          libcairo2-dev fonts-dejavu-core)
# Tests, benchmarks and fuzz targets: GoogleTest, Google Benchmark, a private X server driven by
# xdotool, clang with libFuzzer, and the Ogg Vorbis and FLAC encoders the decoder tests use.
$game_only || packages+=(libgtest-dev libgmock-dev libbenchmark-dev xvfb xdotool clang
                         libclang-rt-14-dev libvorbis-dev libflac-dev)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo=""
  [[ $(id -u) -ne 0 ]] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
fi

build=${1:-build}
shift || true
options=()
$game_only && options=(-DQUENBRAK_TESTS=OFF -DQUENBRAK_BENCHMARKS=OFF -DQUENBRAK_FUZZ=OFF)
generator=${QUENBRAK_GENERATOR-Ninja}
cmake -S . -B "$build" ${generator:+-G "$generator"} "${options[@]}" "$@" > /dev/null
cmake --build "$build" -j "$(nproc)"
