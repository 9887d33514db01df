#!/usr/bin/env bash
# A new game's first loop, played from a script: mine the start zone's trees, pay the first zone
# open, mine what it reveals and what has grown back, then build the fireplace through its panel
# (stand on the marker, wait, tap). A second run on the same data directory keeps both.
set -euo pipefail
bin="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cat > "$dir/loop.txt" <<'SCRIPT'
wait 0.5
# the loose wood and the start zone's trees
walk -1.0 0.8
walk 1.2 1.0
walk 1.8 1.5
wait 4
walk -1.7 1.4
wait 4
walk -1.8 -1.6
wait 4
# stand at the north zone's drop point until it is paid and opens
walk 0 2.3
wait 5
# its trees, then the start trees that have grown back
walk -0.8 4.4
wait 4
walk 1.4 4.5
wait 4
walk 1.8 1.5
wait 5
walk -1.7 1.4
wait 5
walk -1.8 -1.6
wait 5
# the fireplace: onto its marker, stand still, tap the panel
walk 0.6 -1.2
wait 1.5
tap FireplaceBuildArea
wait 2
walk 0 0
save
quit
SCRIPT
printf 'wait 1\nquit\n' > "$dir/idle.txt"

"$bin" --headless --seed 5 --data-dir "$dir/save" --script "$dir/loop.txt" --report "$dir/first.json" > "$dir/first.log" 2>&1 \
  || { echo "the first-loop run failed"; tail -20 "$dir/first.log"; exit 1; }
grep -q "structure_create" "$dir/first.log" || { echo "no analytics line for the new building"; exit 1; }
"$bin" --headless --seed 5 --data-dir "$dir/save" --script "$dir/idle.txt" --report "$dir/second.json" > "$dir/second.log" 2>&1
python3 - "$dir/first.json" "$dir/second.json" <<'PY'
import json, sys
first, second = (json.load(open(p)) for p in sys.argv[1:3])
for r in (first, second):
    assert r["buildings"].get("Fireplace") == 1, r["buildings"]
    assert 1 in r["unlockedZones"], r["unlockedZones"]
print("built", first["buildings"], "zones", first["unlockedZones"], "after", round(first["seconds"]), "s")
PY
