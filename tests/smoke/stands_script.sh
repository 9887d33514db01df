#!/usr/bin/env bash
# The stands and reward piles of the second island, played from a prepared save: the Basic world
# with every zone open, the gates and the armory built, and 7 fire artifacts in the backpack. The
# first run fills Stand_01 artifact by artifact, takes its weapon (the armory rises) and leaves
# Stand_02 half filled; the second run finds Stand_02 as it was left, fills it, takes its weapon and
# takes Pile_01 once; a third run finds the pile gone: tapping its sign finds nothing.
set -euo pipefail
bin="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
mkdir -p "$dir/save"
"$bin" --headless --seconds 2 --seed 1 --data-dir "$dir/save" > "$dir/new.log" 2>&1 \
  || { echo "the new game failed"; tail -20 "$dir/new.log"; exit 1; }
python3 - "$dir/save/emberhold.db" <<'PY'
import json, sqlite3, sys
db = sqlite3.connect(sys.argv[1])
key = "_playerSave_template"
(text,) = db.execute("SELECT value FROM entries WHERE key = ?", (key,)).fetchone()
record = json.loads(text)
world = next(w for w in record["PlayerWorlds"] if w["WorldType"] == record["ConcreteWorld"])
world["WorldZones"]["playerZones"] = [{"ZoneIndex": i, "Locked": False, "CollectedResources": []} for i in range(27)]
# MainGates, SecondGates, MainBuild and Armory (BuildType 7, 8, 5, 0)
world["WorldBuilds"]["playerBuilds"] = [{"BuildType": t, "BuildLevel": level, "CollectedResourcesLevel": []}
                                        for t, level in ((7, 1), (8, 1), (5, 2), (0, 1))]
record["CurrencyHealth"] = 125
record["playerInventory"]["inventoryItems"] = [{"ResourceType": 14, "Count": 7, "Total": 7}]  # FireArtifact
db.execute("UPDATE entries SET value = ? WHERE key = ?", (json.dumps(record, separators=(",", ":")), key))
db.commit()
PY
# Out of the camp by the north gates and over the bridge.
way='walk 0 7
walk 0 11
walk 0 17'
printf '%s\nwalkto Stand_01/StatusBar\nwait 3\nwalkto Stand_01/Weapon\nwait 1\nwalk 6 24\nwalk 6 18\nwalkto Stand_02/StatusBar\nwait 1.3\nquit\n' \
  "$way" > "$dir/first.txt"
printf '%s\nwalkto Stand_02/StatusBar\nwait 4\nwalkto Stand_02/Weapon\nwait 1\nwalk 6 18\nwalkto Pile_01\ntap Pile_01Sign\nwait 1\nsave\nquit\n' \
  "$way" > "$dir/second.txt"
printf '%s\nwalkto Pile_01\nwait 1\ntap Pile_01Sign\nquit\n' "$way" > "$dir/third.txt"

for run in first second; do
  "$bin" --headless --seed 3 --data-dir "$dir/save" --script "$dir/$run.txt" --report "$dir/$run.json" \
    > "$dir/$run.log" 2>&1 || { echo "the $run run failed"; grep -v '^\[I\]' "$dir/$run.log" | tail -20; exit 1; }
  cp "$dir/save/emberhold.db" "$dir/$run.db"
done
code=0
"$bin" --headless --seed 3 --data-dir "$dir/save" --script "$dir/third.txt" --report "$dir/third.json" \
  > "$dir/third.log" 2>&1 || code=$?
[ "$code" -eq 3 ] || { echo "the third run ended with $code, not with its script's error"; tail -20 "$dir/third.log"; exit 1; }
grep -q "nothing took the tap on 'Pile_01Sign'" "$dir/third.log" \
  || { echo "the taken pile still offered its sign"; grep -v '^\[I\]' "$dir/third.log" | tail -20; exit 1; }

python3 - "$dir" <<'PY'
import json, sqlite3, sys
d = sys.argv[1]
first, second, third = (json.load(open(f"{d}/{run}.json")) for run in ("first", "second", "third"))
def saved_stands(run):
    db = sqlite3.connect(f"{d}/{run}.db")
    (text,) = db.execute("SELECT value FROM entries WHERE key = '_playerSave_template'").fetchone()
    record = json.loads(text)
    world = next(w for w in record["PlayerWorlds"] if w["WorldType"] == record["ConcreteWorld"])
    return {s["StandIndex"]: s for s in world["WorldStands"]["worldStands"]}
for r in (first, second):
    assert r["finished"] and r["errors"] == 0, r
    assert r["hero"]["deaths"] == 0, r["hero"]

one, two = first["stands"]["Stand_01"], first["stands"]["Stand_02"]
assert one == {"StandIndex": 1, "pieces": 3, "points": 3, "full": True, "completed": True}, one
assert first["buildings"]["Armory"] > 1, ("the weapon did not raise the armory", first["buildings"])
half = two["pieces"]
assert 0 < half < 4 and not two["full"] and not two["completed"], two
assert first["backpack"]["FireArtifact"] == 7 - 3 - half, first["backpack"]
stands = saved_stands("first")
assert stands[1]["IsCompleted"] and stands[1]["Resources"]["inventoryItems"][0]["CollectedCount"] == 3, stands[1]
assert not stands[2]["IsCompleted"] and stands[2]["Resources"]["inventoryItems"][0]["CollectedCount"] == half, stands[2]

# The restart resumed the half-filled stand: exactly the pieces it still lacked were taken.
two = second["stands"]["Stand_02"]
assert two == {"StandIndex": 2, "pieces": 4, "points": 4, "full": True, "completed": True}, two
assert second["backpack"]["FireArtifact"] == 0, second["backpack"]
assert second["stands"]["Stand_01"]["completed"], second["stands"]
assert second["piles"]["Pile_01"]["taken"] and second["backpack"].get("Wood", 0) == 60, (second["piles"], second["backpack"])
assert not any(p["taken"] for name, p in second["piles"].items() if name != "Pile_01"), second["piles"]
assert third["piles"]["Pile_01"]["taken"] and third["backpack"].get("Wood", 0) == 60, (third["piles"], third["backpack"])
print("Stand_02 half filled with", half, "of 4; armory", first["buildings"]["Armory"], "; Pile_01 paid once")
PY
