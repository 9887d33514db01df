#!/usr/bin/env bash
# A new game skips its first attack through the offer of the timer box and is paid the reward
# (tests/smoke/scripts/skip_attack.txt) and switches the music off in the settings panel; a second
# run on the same save finds the music still off.
set -euo pipefail
bin="$1"
src="$2"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

"$bin" --headless --tutorial-done --seed 3 --data-dir "$dir/save" --script "$src/tests/smoke/scripts/skip_attack.txt" \
  --report "$dir/skip.json" > "$dir/skip.log" 2>&1 \
  || { echo "the run that skips the attack failed"; grep -v '^\[I\]' "$dir/skip.log" | tail -20; exit 1; }
"$bin" --headless --tutorial-done --seed 3 --data-dir "$dir/save" --script "$src/tests/smoke/scripts/wait_a_second.txt" \
  --report "$dir/again.json" > "$dir/again.log" 2>&1 \
  || { echo "the second run failed"; grep -v '^\[I\]' "$dir/again.log" | tail -20; exit 1; }
python3 - "$dir/skip.json" "$dir/again.json" <<'PY'
import json, sys
skip = json.load(open(sys.argv[1]))
again = json.load(open(sys.argv[2]))
assert skip["finished"] and skip["errors"] == 0, skip
panels = skip["panels"]
assert panels["skippedAttacks"] == 1, panels
assert skip["backpack"].get("Wood", 0) >= 50, skip["backpack"]  # the first skip pays 50
night = skip["night"]
assert night["nightsSeen"] == 0 and night["timeOfDay"] == "Day", night  # the attack never came
assert night["secondsLeft"] > 120, night  # the day started again from its full length
assert panels["settings"] == {"music": False, "sound": True, "vibration": True}, panels
assert panels["shown"] == ["Game"], panels
assert again["errors"] == 0, again
assert again["panels"]["settings"]["music"] is False, again["panels"]
assert again["panels"]["skippedAttacks"] == 1, again["panels"]
print("attack skipped for %d wood with %d s of the day left; music off after a restart" % (
    skip["backpack"]["Wood"], night["secondsLeft"]))
PY
