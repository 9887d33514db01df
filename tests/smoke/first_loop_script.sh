#!/usr/bin/env bash
# A new game's first loop, played from a script: mine the start zone's trees, pay the first zone
# open, mine what it reveals and what has grown back, then build the fireplace through its panel
# (stand on the marker, wait, tap). A second run on the same data directory keeps both.
set -euo pipefail
bin="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
src="$2"
{ cat "$src/tests/smoke/scripts/first_loop.txt"; printf 'save\nquit\n'; } > "$dir/loop.txt"
printf 'wait 1\nquit\n' > "$dir/idle.txt"

"$bin" --headless --tutorial-done --seed 5 --data-dir "$dir/save" --script "$dir/loop.txt" --report "$dir/first.json" > "$dir/first.log" 2>&1 \
  || { echo "the first-loop run failed"; tail -20 "$dir/first.log"; exit 1; }
grep -q "structure_create" "$dir/first.log" || { echo "no analytics line for the new building"; exit 1; }
"$bin" --headless --tutorial-done --seed 5 --data-dir "$dir/save" --script "$dir/idle.txt" --report "$dir/second.json" > "$dir/second.log" 2>&1
python3 - "$dir/first.json" "$dir/second.json" <<'PY'
import json, sys
first, second = (json.load(open(p)) for p in sys.argv[1:3])
for r in (first, second):
    assert r["buildings"].get("Fireplace") == 1, r["buildings"]
    assert 1 in r["unlockedZones"], r["unlockedZones"]
print("built", first["buildings"], "zones", first["unlockedZones"], "after", round(first["seconds"]), "s")
PY
