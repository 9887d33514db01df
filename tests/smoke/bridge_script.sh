#!/usr/bin/env bash
# A new game played from a script to the first bridge (tests/smoke/scripts/to_the_bridge.txt): the
# camp's zones, the wood, metal and brick workbenches kept fed, the main building's second level and
# the bridge to the second island, with nothing in the way; the equipment building and the armory
# within the first half hour. Prints the pacing of the run.
set -euo pipefail
bin="$1"
src="$2"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
"$bin" --headless --tutorial-done --seed 5 --data-dir "$dir/save" --script "$src/tests/smoke/scripts/to_the_bridge.txt" \
  --report "$dir/report.json" > "$dir/run.log" 2>&1 \
  || { echo "the run to the bridge failed"; grep -v '^\[I\]' "$dir/run.log" | tail -20; exit 1; }
# The same save played on: the camp's levels are what the first run left.
"$bin" --headless --tutorial-done --seed 5 --data-dir "$dir/save" --seconds 2 --report "$dir/again.json" > "$dir/again.log" 2>&1 \
  || { echo "the run after the bridge failed"; grep -v '^\[I\]' "$dir/again.log" | tail -20; exit 1; }
# Across the new bridge and back: each end reports the crossing onto its island.
printf 'walk 0 13\nwalk 0 20.5\nwait 1\nwalk 0 13\nwait 1\nquit\n' > "$dir/cross.txt"
"$bin" --headless --tutorial-done --seed 5 --data-dir "$dir/save" --script "$dir/cross.txt" > "$dir/cross.log" 2>&1 \
  || { echo "the walk across the bridge failed"; grep -v '^\[I\]' "$dir/cross.log" | tail -20; exit 1; }
grep -q "\[change_island\]: \[changeto_location_name\]: spider; \[changeto_location_level\]: 1;" "$dir/cross.log" \
  || { echo "no crossing onto the second island reported"; exit 1; }
grep -q "\[change_island\]: \[changeto_location_name\]: tree; \[changeto_location_level\]: 0;" "$dir/cross.log" \
  || { echo "no crossing back home reported"; exit 1; }
python3 - "$dir/report.json" "$dir/again.json" <<'PY'
import json, sys
r = json.load(open(sys.argv[1]))
again = json.load(open(sys.argv[2]))
for key in ("equipmentLevel", "toolLevel", "fireplaceLevel"):
    assert again["camp"][key] == r["camp"][key], ("restart lost", key, r["camp"], again["camp"])
assert r["finished"] and r["errors"] == 0, r
for building in ("Workbench_Wood", "Workbench_Metal", "Workbench_Brick"):
    assert r["buildings"].get(building, 0) >= 1, (building, r["buildings"])
assert 21 in r["unlockedZones"], ("no bridge", r["unlockedZones"])
pacing = r["pacing"]
for building in ("Equipment", "Armory"):
    assert pacing["builtAt"].get(building, 1e9) < 1800, (building, "not within half an hour", pacing["builtAt"])
camp = r["camp"]
assert camp["equipmentLevel"] >= 1 and camp["toolLevel"] >= 1 and camp["fireplaceLevel"] >= 1, camp
assert r["hero"]["maxHealth"] > 100, ("the armory's health is not the hero's", r["hero"])
print("bridge after %.0f s; built %s; per minute %s; waiting for regrowth %.0f s" % (
    pacing["openedAt"]["21"], pacing["builtAt"], pacing["perMinute"], pacing["waitingForRegrowth"]))
PY
