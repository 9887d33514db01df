#!/usr/bin/env bash
# The wood storage from a new game, played from a script: the first loop, the east zone opened, the
# storage built and raised to level 2 (the stone zone opened on the way for its rock). With no more
# input its two survivors mine and unload into its stack; the hero then steps onto the pick-up point
# and takes what they brought. A second run on the same data directory keeps the level and the stack.
set -euo pipefail
bin="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
src="$2"
{ cat "$src/tests/smoke/scripts/first_loop.txt"; cat <<'SCRIPT'
# the east zone, where the wood storage stands, and the storage itself
gather Wood 30
walkto Zone02_Tree
wait 5
gather Wood 50
walkto WoodStorage
wait 1.5
tap WoodStorageBuildArea
wait 2
# the stone zone for the rock of its second level
gather Wood 30
walkto Zone03_Stone
wait 5
gather Wood 100
gather Rock 40
walkto WoodStorage
wait 1.5
tap WoodStorageBuildArea
wait 2
# no input: the survivors work; the hero empties the stack once, as it fills (a full stack sends
# its survivors to the fireplace)
walkto Fireplace
wait 25
walkto WoodStorage/PickUpPoint
wait 3
walkto Fireplace
wait 35
save
quit
SCRIPT
} > "$dir/work.txt"
printf 'walkto WoodStorage/PickUpPoint\nwait 2\nsave\nquit\n' > "$dir/collect.txt"

"$bin" --headless --tutorial-done --seed 5 --data-dir "$dir/save" --script "$dir/work.txt" --report "$dir/first.json" \
  > "$dir/first.log" 2>&1 || { echo "the survivors run failed"; tail -20 "$dir/first.log"; exit 1; }
"$bin" --headless --tutorial-done --seed 5 --data-dir "$dir/save" --script "$dir/collect.txt" --report "$dir/second.json" \
  > "$dir/second.log" 2>&1 || { echo "the collecting run failed"; tail -20 "$dir/second.log"; exit 1; }
python3 - "$dir/first.json" "$dir/second.json" <<'PY'
import json, sys
first, second = (json.load(open(p)) for p in sys.argv[1:3])
assert first["errors"] == 0 and second["errors"] == 0, (first["errors"], second["errors"])
storage = first["survivors"]["WoodStorage"]
assert storage["level"] == 2, storage
workers = storage["survivors"]
assert len(workers) == 2 and all(w["active"] for w in workers), workers
for w in workers:
    assert w["mined"] > 0 and w["unloaded"] > 0, w
stacked = storage["stacked"]["Wood"]
assert stacked > 0, storage
after = second["survivors"]["WoodStorage"]
assert after["level"] == 2, after
# the hero took the stack kept from the first run (and whatever landed while it walked there)
wood_before = first["backpack"].get("Wood", 0)
wood_after = second["backpack"].get("Wood", 0)
assert wood_after - wood_before >= stacked, (wood_before, wood_after, stacked)
assert after["stacked"]["Wood"] < stacked, after
print("survivors mined", [w["mined"] for w in workers], "unloaded", [w["unloaded"] for w in workers],
      "stacked", stacked, "collected", wood_after - wood_before)
PY
