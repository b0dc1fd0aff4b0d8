#!/usr/bin/env bash
# Runs every scene of the game in a window on a virtual display with Mesa's software renderer and
# prints each scene's frame times: the average, the 1 % worst and the worst frame, the game step and
# the drawing apart, and the frame that opened the scene (its load) with the frame after it. Levels
# are played by the bot, through their result screens. Needs a build (build/default/breachpoint)
# and xvfb-run.
#   scripts/frame-stats.sh [report file]    (default: a fresh file in the temporary folder)
#   BREACHPOINT=path/to/breachpoint scripts/frame-stats.sh    times another build
set -euo pipefail
cd "$(dirname "$0")/.."
game=${BREACHPOINT:-./build/default/breachpoint}
report=${1:-$(mktemp -t frame-stats.XXXXXX)}
: >"$report"
work=$(mktemp -d -t frame-stats-run.XXXXXX)
trap 'rm -rf "$work"' EXIT
export LIBGL_ALWAYS_SOFTWARE=1 GALLIUM_DRIVER=llvmpipe SDL_AUDIODRIVER=dummy

runs=(
    "--scene StartUp --window-frames 400"
    "--scene MM --window-frames 400"
    "--scene MM2 --window-frames 300"
    "--scene WeaponSelection --window-frames 300"
    "--mode 0 --map 0 --autoplay --seconds 40"
    "--mode 0 --map 1 --autoplay --seconds 40"
    "--mode 0 --map 2 --autoplay --seconds 40"
    "--mode 0 --map 3 --autoplay --seconds 40"
    "--scene WarhouseEnvironment --window-frames 400"
    "--mode 1 --autoplay --seconds 110"
    "--mode 2 --autoplay --seconds 35"
    "--mode 3 --autoplay --seconds 65"
    "--mode 4 --level 1 --autoplay --seconds 60"
)
echo "load before: $(uptime)"
n=0
for run in "${runs[@]}"; do
    n=$((n + 1))
    # Each run starts from fresh progress and an empty cache, as a new player's first start does.
    # shellcheck disable=SC2086
    xvfb-run -a -s "-screen 0 1280x720x24" "$game" $run --quiet --frame-stats-report "$report" \
        --save-file "$work/$n/progress.db" --cache-dir "$work/$n/cache" >/dev/null ||
        echo "failed: $run" >&2
done
echo "load after:  $(uptime)"
echo "times in ms; 'open' is the frame that loaded the scene or opened the screen, 'next' the one after it"
awk -F'\t' 'BEGIN {
        printf "%-40s %6s | %6s %6s %6s | %6s %6s | %6s %6s | %6s %6s %6s\n", "scene", "frames", "avg", "1%", "worst",
               "game", "worst", "draw", "worst", "open", "game", "next"
    }
    { printf "%-40s %6d | %6.1f %6.1f %6.1f | %6.2f %6.1f | %6.1f %6.1f | %6.1f %6.1f %6.1f\n", $1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11, $12 }' "$report"
echo "report: $report"
