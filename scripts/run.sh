#!/usr/bin/env bash
# Sets up, builds and runs the game. Extra arguments go to the game (see --help).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)" --target breachpoint
# With no arguments: the game in a window when there is a display; otherwise the bot plays from the
# start-up scene through the menus, two levels and back to the title menu, one line per scene and level.
if [ $# -eq 0 ] && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then set -- --headless --autoplay --levels 2; fi
exec ./build/default/breachpoint "$@"
