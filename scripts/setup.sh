#!/usr/bin/env bash
# Installs what the build needs (Debian packages), then configures and builds into $1 (default: build).
# Further arguments go to CMake. The generator is Ninja unless QUENBRAK_GENERATOR names another;
# set to nothing, CMake chooses (its default, or the one a configured build folder already has).
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(cmake ninja-build g++ pkgconf libsdl2-dev libsdl2-mixer-dev libpng-dev libjpeg-dev
          libcairo2-dev fonts-dejavu-core libgtest-dev libgmock-dev libbenchmark-dev
          xvfb xdotool clang libclang-rt-14-dev)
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
generator=${QUENBRAK_GENERATOR-Ninja}
cmake -S . -B "$build" ${generator:+-G "$generator"} "$@" > /dev/null
cmake --build "$build" -j "$(nproc)"
