#!/usr/bin/env bash
# The six quests of the Basic world played from a script (tests/smoke/scripts/quests.txt) on a camp
# prepared in the save: every zone open, an armory and an equipment building at their top levels
# (the boss is a long fight otherwise), the resources the column and the cage ask for in the
# backpack, and the priced box open so that zone 24 behind it shows. Every task is done and every
# key taken; a second start of the game finds them so.
set -euo pipefail
bin="$1"
src="$2"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
export SDL_AUDIODRIVER=dummy
"$bin" --headless --seconds 3 --seed 3 --data-dir "$dir/save" > "$dir/new.log" 2>&1 \
  || { echo "the new game failed"; tail -20 "$dir/new.log"; exit 1; }
python3 - "$dir/save/emberhold.db" <<'PY'
import json, sqlite3, sys
db = sqlite3.connect(sys.argv[1])
key = "_playerSave_template"
(text,) = db.execute("SELECT value FROM entries WHERE key = ?", (key,)).fetchone()
record = json.loads(text)
world = next(w for w in record["PlayerWorlds"] if w["WorldType"] == record["ConcreteWorld"])
world["WorldZones"]["playerZones"] = [{"ZoneIndex": i, "Locked": False, "CollectedResources": []} for i in range(27)]
# The priced box (boxIndex 0) was opened in an earlier game, so that zone 24 behind it shows.
world["WorldArtifact"]["playerKeyBoxes"] = [{"BoxIndex": 0, "IsLocked": False, "CanOpen": True}]
# BuildType: Armory 0, MainBuild 5, MainGates 7, SecondGates 8, Equipment 9.
world["WorldBuilds"]["playerBuilds"] = [{"BuildType": t, "BuildLevel": level, "CollectedResourcesLevel": []}
                                        for t, level in ((0, 6), (9, 6), (5, 2), (7, 1), (8, 1))]
# ResourceType: Balk 2, Metal 3, Brick 6, Crystal 10.
record["playerInventory"]["inventoryItems"] = [{"ResourceType": t, "Count": n, "Total": n}
                                               for t, n in ((2, 60), (6, 40), (3, 40), (10, 30))]
record["CurrencyHealth"] = 280
record["TutorialCompleted"] = True
db.execute("UPDATE entries SET value = ? WHERE key = ?", (json.dumps(record, separators=(",", ":")), key))
db.commit()
PY
"$bin" --headless --seed 3 --data-dir "$dir/save" --script "$src/tests/smoke/scripts/quests.txt" \
  --report "$dir/report.json" > "$dir/run.log" 2>&1 \
  || { echo "the quests run failed"; grep -v '^\[I\]' "$dir/run.log" | tail -20; exit 1; }
printf 'wait 2\n' > "$dir/again.txt"
"$bin" --headless --seed 3 --data-dir "$dir/save" --script "$dir/again.txt" --report "$dir/again.json" \
  > "$dir/again.log" 2>&1 || { echo "the run after the quests failed"; tail -20 "$dir/again.log"; exit 1; }
python3 - "$dir/report.json" "$dir/again.json" <<'PY'
import json, sys
kinds = ["QuestBoss", "QuestBuildBridge", "QuestColumn", "QuestCrystalStone", "QuestPuzzle", "QuestCage"]
for path, when in ((sys.argv[1], "after the run"), (sys.argv[2], "after a restart")):
    r = json.load(open(path))
    assert r["finished"] and r["errors"] == 0, (when, r["errors"])
    quests = {q["kind"]: q for q in r["quests"]["quests"]}
    assert sorted(quests) == sorted(kinds), (when, sorted(quests))
    for kind in kinds:
        assert quests[kind]["completed"] and quests[kind]["keyTaken"], (when, quests[kind])
    assert r["quests"]["keysHeld"] == 6, (when, r["quests"])
    assert r["backpack"].get("Key") == 6, (when, r["backpack"])
r = json.load(open(sys.argv[1]))
print("six quests done and their keys taken in %.0f s, %d monsters killed, hero health %d of %d" % (
    r["seconds"], r["hero"]["kills"], r["hero"]["health"], r["hero"]["maxHealth"]))
PY
