#!/usr/bin/env bash
# Artifact boxes from a prepared save: every zone but zone 24 is open and the tutorial done, the
# guarded box was opened in an earlier game, and the backpack holds a key, the price of the priced
# box and that of zone 24. The hero opens the quest box with the key, then the priced box, behind
# which zone 24 appears; it pays for zone 24, then steps on the puzzle box's floor buttons (in zone
# 25) in the order of its code (3, 1, 2) and opens it. A second run keeps all three open, and the
# guards of the box opened before never come back.
set -euo pipefail
bin="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

printf 'wait 1\nsave\nquit\n' > "$dir/new.txt"
"$bin" --headless --seed 3 --data-dir "$dir/save" --script "$dir/new.txt" > "$dir/new.log" 2>&1 ||
  { echo "the new game failed"; tail -20 "$dir/new.log"; exit 1; }

# Open every zone but the one behind the priced box, finish the tutorial and fill the backpack.
python3 - "$dir/save/emberhold.db" <<'PY'
import json, sqlite3, sys
db = sqlite3.connect(sys.argv[1])
key = "_playerSave_template"
doc = json.loads(db.execute("select value from entries where key = ?", (key,)).fetchone()[0])
basic = next(w for w in doc["PlayerWorlds"] if w["WorldType"] == doc["ConcreteWorld"])
basic["WorldZones"]["playerZones"] = [
    {"ZoneIndex": i, "Locked": False, "CollectedResources": []} for i in range(27) if i != 24]
# The guarded box was opened in an earlier game: its guards must stay away.
basic["WorldArtifact"]["playerKeyBoxes"] = [{"BoxIndex": 2, "IsLocked": False, "CanOpen": True}]
doc["CurrencyHealth"] = 100  # the island's guards bite on the way
doc["TutorialCompleted"] = True  # zone panels wait for the tutorial
doc["playerInventory"]["inventoryItems"] = [
    {"ResourceType": t, "Count": n, "Total": n}
    for t, n in ((13, 1), (6, 20), (0, 310), (2, 175), (10, 20), (3, 105))]  # Key, Brick, Wood, Balk, Crystal, Metal
db.execute("update entries set value = ? where key = ?", (json.dumps(doc), key))
db.commit()
PY

printf 'wait 1\nquit\n' > "$dir/look.txt"
"$bin" --headless --seed 3 --data-dir "$dir/save" --script "$dir/look.txt" --report "$dir/before.json" \
  > "$dir/before.log" 2>&1 || { echo "the first look failed"; tail -20 "$dir/before.log"; exit 1; }

# Over the bridge to the boxes beside it; to the puzzle box round by zone 26, away from the boss in
# zone 22.
cat > "$dir/open.txt" <<'SCRIPT'
walk 0 7
walk 0 11
walk 0 17
walk 0 18
walkto ArtifactBoxQuest
wait 1
tap ArtifactBoxQuestOpenButton
wait 3
walk 0 18
walkto ArtifactBoxPrice
wait 1
tap ArtifactBoxPriceOpenButton
wait 3
walkto Zone24_Spider
wait 10
walk -6 18
walk 0 18
walk 6 18
walk 6 24
walkto ArtifactBoxPuzzle/KeyBoxButton3
walkto ArtifactBoxPuzzle/KeyBoxButton1
walkto ArtifactBoxPuzzle/KeyBoxButton2
walkto ArtifactBoxPuzzle
wait 1
tap ArtifactBoxPuzzleOpenButton
wait 3
save
quit
SCRIPT
"$bin" --headless --seed 3 --data-dir "$dir/save" --script "$dir/open.txt" --report "$dir/open.json" \
  > "$dir/open.log" 2>&1 || { echo "the opening run failed"; tail -30 "$dir/open.log"; exit 1; }
"$bin" --headless --seed 3 --data-dir "$dir/save" --script "$dir/look.txt" --report "$dir/again.json" \
  > "$dir/again.log" 2>&1 || { echo "the second run failed"; tail -20 "$dir/again.log"; exit 1; }

python3 - "$dir/before.json" "$dir/open.json" "$dir/again.json" <<'PY'
import json, sys
before, opened, again = (json.load(open(p)) for p in sys.argv[1:4])
assert before["boxes"]["ArtifactBoxPrice"]["zonesShown"] == [], before["boxes"]["ArtifactBoxPrice"]
guarded = before["boxes"]["ArtifactBoxMonsters"]
assert guarded["opened"] and guarded["guardsDown"] == guarded["guards"] == 2, guarded
assert not any(b["opened"] for n, b in before["boxes"].items() if n != "ArtifactBoxMonsters"), before["boxes"]
assert opened["errors"] == 0, opened["errors"]
boxes = opened["boxes"]
for name in ("ArtifactBoxQuest", "ArtifactBoxPuzzle", "ArtifactBoxPrice"):
    assert boxes[name]["opened"], (name, boxes[name])
    assert again["boxes"][name]["opened"], (name, again["boxes"][name])
assert not boxes["ArtifactBoxRoots"]["opened"], boxes["ArtifactBoxRoots"]
assert boxes["ArtifactBoxMonsters"]["guardsDown"] == 2, boxes["ArtifactBoxMonsters"]
assert boxes["ArtifactBoxPrice"]["zonesShown"] == [24], boxes["ArtifactBoxPrice"]
assert again["boxes"]["ArtifactBoxPrice"]["zonesShown"] == [24], again["boxes"]["ArtifactBoxPrice"]
assert 24 in opened["unlockedZones"], opened["unlockedZones"]
backpack = opened["backpack"]
assert backpack.get("Key", 0) == 0 and backpack.get("Crystal", 0) == 0, backpack
assert backpack.get("FireArtifact", 0) == 7, backpack
print("boxes: quest, puzzle and priced box opened; zone 24 shown; FireArtifact", backpack["FireArtifact"])
PY
