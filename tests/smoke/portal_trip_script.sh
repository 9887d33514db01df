#!/usr/bin/env bash
# A new game played from a script through the portal to the practice island and back
# (tests/smoke/scripts/portal_trip.txt): both worlds keep what was opened in them, and a second
# start on the same save finds both as they were left.
set -euo pipefail
bin="$1"
src="$2"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
"$bin" --headless --tutorial-done --seed 5 --data-dir "$dir/save" --script "$src/tests/smoke/scripts/portal_trip.txt" \
  --report "$dir/report.json" > "$dir/run.log" 2>&1 \
  || { echo "the portal trip failed"; grep -v '^\[I\]' "$dir/run.log" | tail -20; exit 1; }
"$bin" --headless --tutorial-done --seed 5 --data-dir "$dir/save" --seconds 2 --script /dev/null --report "$dir/again.json" \
  > "$dir/again.log" 2>&1 \
  || { echo "the run after the trip failed"; grep -v '^\[I\]' "$dir/again.log" | tail -20; exit 1; }
python3 - "$dir/report.json" "$dir/again.json" <<'PY'
import json, sys
r = json.load(open(sys.argv[1]))
again = json.load(open(sys.argv[2]))
assert r["finished"] and r["errors"] == 0, r
assert r["world"] == "Basic", ("not back home", r["world"], r["hero"]["position"])
worlds = r["worlds"]
assert {1, 2} <= set(worlds["Tutorial"]["unlockedZones"]), ("the island's zones", worlds)
assert {3, 10} <= set(worlds["Basic"]["unlockedZones"]), ("the home zones", worlds)
assert worlds["Basic"]["buildings"].get("PortalTutorial") == 1, worlds
assert again["world"] == "Basic" and again["worlds"] == worlds, ("a restart lost a world", again["worlds"], worlds)
print("there and back in %.0f s; worlds %s" % (r["seconds"], worlds))
PY
