#!/usr/bin/env bash
# Sets up and runs every test: a build with warnings as errors (Ninja), then one with ASan and
# UBSan on CMake's default generator, so that both generators keep building the project.
# Then it builds the fuzz targets with clang and runs each for 20 s, side by side.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

bash scripts/setup.sh build-test -DQUENBRAK_WERROR=ON
ctest --test-dir build-test --output-on-failure -j "$jobs"

QUENBRAK_GENERATOR= bash scripts/setup.sh build-asan -DQUENBRAK_WERROR=ON -DQUENBRAK_SANITIZE=ON \
  -DQUENBRAK_BENCHMARKS=OFF -DCMAKE_BUILD_TYPE=Debug
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure -j "$jobs"

bash scripts/setup.sh build-fuzz -DQUENBRAK_FUZZ=ON -DQUENBRAK_TESTS=OFF -DQUENBRAK_BENCHMARKS=OFF \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
bash scripts/fuzz.sh 20
