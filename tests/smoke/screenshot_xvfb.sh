#!/usr/bin/env bash
# The game renders a screenshot through a real X window (under Xvfb) and the picture is not blank.
# Arguments: the emberhold binary, the source directory. Skipped (passes) without xvfb-run.
set -euo pipefail
binary="$1"
src="$2"
# Mesa's GL driver keeps a few allocations until exit: a sanitized build must not count them.
export LSAN_OPTIONS="suppressions=$src/tests/support/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
if ! command -v xvfb-run > /dev/null; then
    echo "xvfb-run is not installed: skipped"
    exit 0
fi
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
shot="$work/shot.png"

SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1280x720x24" \
    "$binary" --screenshot "$shot" --after-seconds 3 --data-dir "$work"

test -s "$shot" || { echo "no screenshot written"; exit 1; }
[ "$(identify -format %w "$shot")" -eq 1280 ] || { echo "expected the default 1280 x 720 window"; exit 1; }
colours=$(identify -format %k "$shot")
deviation=$(convert "$shot" -format "%[fx:standard_deviation]" info:)
echo "colours: $colours, standard deviation: $deviation"
[ "$colours" -gt 16 ] || { echo "the screenshot is nearly a single colour"; exit 1; }
awk -v d="$deviation" 'BEGIN { exit !(d > 0.005) }' || { echo "the screenshot is flat"; exit 1; }
