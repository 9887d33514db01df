#!/usr/bin/env bash
# A new game that opens a zone outside the camp before its first night (tests/smoke/scripts/
# night_attack.txt): monsters of that zone's kind come, the hero kills some and is bitten, a body is
# harvested, at daybreak the living flee and burrow, and the night is listed in the report.
set -euo pipefail
bin="$1"
src="$2"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

"$bin" --headless --seed 5 --data-dir "$dir/save" --script "$src/tests/smoke/scripts/night_attack.txt" \
  --report "$dir/night.json" > "$dir/night.log" 2>&1 \
  || { echo "the run through the first night failed"; grep -v '^\[I\]' "$dir/night.log" | tail -20; exit 1; }
python3 - "$dir/night.json" <<'PY'
import json, sys
report = json.load(open(sys.argv[1]))
assert report["finished"] and report["errors"] == 0, report
nights = report["nights"]
assert len(nights) == 1 and not nights[0].get("running"), nights
night = nights[0]
assert night["day"] == 1, night
assert night["mostAlive"] >= 1 and night["killed"] >= 1 and night["heroKills"] >= 1, night
assert night["bitesTaken"] >= 1, night
assert report["pacing"]["obtained"].get("Cocoon", 0) >= 1, report["pacing"]["obtained"]
assert report["monsters"]["alive"] == 0, report["monsters"]  # the living fled at daybreak
assert report["night"]["timeOfDay"] == "Day" and report["night"]["day"] == 1, report["night"]
print("night 1: at most %d monsters, %d killed (%d by the hero), %d bites taken, %d hero deaths" % (
    night["mostAlive"], night["killed"], night["heroKills"], night["bitesTaken"], night["heroDeaths"]))
PY
