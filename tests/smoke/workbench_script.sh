#!/usr/bin/env bash
# The wood workbench from a new game, played from a script: the first loop (trees, the north zone,
# the fireplace), then the south zone opened with wood, the workbench built through its panel,
# wood fed at its drop point, balks taken from its output stack. A second run on the same data
# directory keeps what the workbench holds.
set -euo pipefail
bin="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
src="$2"
{ cat "$src/tests/smoke/scripts/first_loop.txt"; cat <<'SCRIPT'
# the south zone, paid with wood, and what its workbench costs
gather Wood 25
walkto Zone04_Tree
wait 5
gather Wood 40
gather Rock 10
# the wood workbench: onto its marker, stand still, tap the panel
walkto WorkbenchWood
wait 1.5
tap WorkbenchWoodBuildArea
wait 2
# wood for its input, fed at its drop point
gather Wood 20
walkto WorkbenchWood/DropPointMachine
wait 3
# balks come off the machine every few seconds; take them from the output stack
wait 10
walkto WorkbenchWood/Workbench
wait 1
# step back and let a few more be made
walkto Fireplace
wait 9
save
quit
SCRIPT
} > "$dir/workbench.txt"
printf 'wait 0.2\nquit\n' > "$dir/idle.txt"

"$bin" --headless --tutorial-done --seed 5 --data-dir "$dir/save" --script "$dir/workbench.txt" --report "$dir/first.json" \
  > "$dir/first.log" 2>&1 || { echo "the workbench run failed"; tail -20 "$dir/first.log"; exit 1; }
"$bin" --headless --tutorial-done --seed 5 --data-dir "$dir/save" --script "$dir/idle.txt" --report "$dir/second.json" \
  > "$dir/second.log" 2>&1 || { echo "the second run failed"; tail -20 "$dir/second.log"; exit 1; }
python3 - "$dir/first.json" "$dir/second.json" <<'PY'
import json, sys
first, second = (json.load(open(p)) for p in sys.argv[1:3])
assert first["errors"] == 0, first
for r in (first, second):
    assert r["buildings"].get("Workbench_Wood") == 1, r["buildings"]
    assert 4 in r["unlockedZones"], r["unlockedZones"]
before, after = first["workbenches"]["BalkMachine"], second["workbenches"]["BalkMachine"]
assert first["backpack"].get("Balk", 0) > 0, first["backpack"]
assert before["loaded"] > 0 and before["crafted"] > 0, before
# a piece may be between the pile and the stack when the second run reports
held_before, held_after = before["loaded"] + before["crafted"], after["loaded"] + after["crafted"]
assert held_before - 1 <= held_after <= held_before, (before, after)
assert after["crafted"] >= before["crafted"], (before, after)
print("workbench", before, "->", after, "balks carried", first["backpack"]["Balk"],
      "after", round(first["seconds"]), "s")
PY
