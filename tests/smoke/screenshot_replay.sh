#!/usr/bin/env bash
# A screenshot run with a seed and a script plays the same game as the headless run with the same
# seed and script, and writes the same report. Arguments: the emberhold binary, the source directory.
set -euo pipefail
bin="$1"
src="$2"
# Mesa's GL driver keeps a few allocations until exit: a sanitized build must not count them.
export LSAN_OPTIONS="suppressions=$src/tests/support/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
# The first loop, then standing on: both runs end at the same 45 s of play, whenever the loop ends.
script="$dir/loop.txt"
cat "$src/tests/smoke/scripts/first_loop.txt" > "$script"
echo "wait 60" >> "$script"

"$bin" --headless --seed 11 --seconds 45 --script "$script" --data-dir "$dir/headless" \
    --report "$dir/headless.json" > "$dir/headless.log" 2>&1 \
  || { echo "the headless run failed"; tail -20 "$dir/headless.log"; exit 1; }
env -u DISPLAY -u WAYLAND_DISPLAY SDL_AUDIODRIVER=dummy \
    "$bin" --screenshot "$dir/shot.png" --after-seconds 45 --size 160x120 --seed 11 --script "$script" \
    --data-dir "$dir/shot" --report "$dir/shot.json" > "$dir/shot.log" 2>&1 \
  || { echo "the screenshot run failed"; tail -20 "$dir/shot.log"; exit 1; }
test -s "$dir/shot.png" || { echo "no screenshot written"; exit 1; }
[ -s "$dir/shot.json" ] || { echo "the screenshot run wrote no report"; exit 1; }
python3 - "$dir/headless.json" "$dir/shot.json" <<'PY'
import json, sys
headless, shot = (json.load(open(p)) for p in sys.argv[1:3])
assert headless["navigation"]["built"] and headless["navigation"]["tiles"] > 0, headless["navigation"]
# The navigation mesh's build times are wall-clock measurements, different in every run.
for report in (headless, shot):
    for timing in ("buildMs", "longestTileMs"):
        report["navigation"].pop(timing)
assert headless["unlockedZones"] != [], headless
assert shot == headless, f"the runs parted:\nheadless {headless}\nscreenshot {shot}"
print("same play:", headless["backpack"], headless["unlockedZones"], "hero at", headless["hero"]["position"])
PY
