#!/usr/bin/env bash
# Sets up what the game needs, builds the game alone and starts it in its game folder.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh --game build
cd build/game
exec ./quenbrak
