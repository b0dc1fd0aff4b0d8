#!/usr/bin/env bash
# Sets up, builds and runs the game. Extra arguments go to the game (see --help).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)" --target breachpoint
if [ $# -eq 0 ]; then set -- --headless --mode 0 --map 0 --level 0 --seconds 20; fi
exec ./build/default/breachpoint "$@"
