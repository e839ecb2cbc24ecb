#!/usr/bin/env bash
# Sets up, builds and starts the game in its game folder.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh build -DQUENBRAK_TESTS=OFF -DQUENBRAK_BENCHMARKS=OFF
cd build/game
exec ./quenbrak
