#!/usr/bin/env bash
# A scripted new game walks to the start zone's trees and rocks and mines them; the report shows
# wood and rock in the backpack, and a second run on the same data directory starts with it.
set -euo pipefail
bin="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cat > "$dir/mine.txt" <<'SCRIPT'
# the trees north of the spawn, then the rock west of it, away from the zones' drop points
wait 0.5
walk 1.8 1.5
wait 4
walk -1.7 1.4
wait 4
walk -1.3 -0.9
wait 6
walk 0 -0.5
save
quit
SCRIPT
printf 'wait 1\nquit\n' > "$dir/idle.txt"

"$bin" --headless --seed 3 --data-dir "$dir/save" --script "$dir/mine.txt" --report "$dir/first.json" > "$dir/first.log" 2>&1 \
  || { echo "the mining run failed"; tail -20 "$dir/first.log"; exit 1; }
python3 - "$dir/first.json" <<'PY'
import json, sys
r = json.load(open(sys.argv[1]))
bag = r["backpack"]
assert r["finished"] and r["errors"] == 0, r
assert bag.get("Wood", 0) >= 1, f"no wood mined: {bag}"
assert bag.get("Rock", 0) >= 1, f"no rock mined: {bag}"
print("mined", bag)
PY
"$bin" --headless --seed 3 --data-dir "$dir/save" --script "$dir/idle.txt" --report "$dir/second.json" > "$dir/second.log" 2>&1
python3 - "$dir/first.json" "$dir/second.json" <<'PY'
import json, sys
first, second = (json.load(open(p)) for p in sys.argv[1:3])
assert second["backpack"] == first["backpack"], (first["backpack"], second["backpack"])
print("kept", second["backpack"])
PY
