#!/usr/bin/env bash
# The game renders a screenshot with no display at all (SDL's off-screen driver) and the picture is
# not blank. Arguments: the emberhold binary, the source directory.
set -euo pipefail
binary="$1"
src="$2"
# Mesa's GL driver keeps a few allocations until exit: a sanitized build must not count them.
export LSAN_OPTIONS="suppressions=$src/tests/support/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
shot="$work/shot.png"

env -u DISPLAY -u WAYLAND_DISPLAY SDL_AUDIODRIVER=dummy \
    "$binary" --screenshot "$shot" --after-seconds 3 --data-dir "$work"

test -s "$shot" || { echo "no screenshot written"; exit 1; }
colours=$(identify -format %k "$shot")
deviation=$(convert "$shot" -format "%[fx:standard_deviation]" info:)
echo "colours: $colours, standard deviation: $deviation"
[ "$colours" -gt 16 ] || { echo "the screenshot is nearly a single colour"; exit 1; }
awk -v d="$deviation" 'BEGIN { exit !(d > 0.005) }' || { echo "the screenshot is flat"; exit 1; }
