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
# the trees again as they grow back (the main building's panel opens by the north trees: close it)
walk -0.8 4.4
wait 4
tap MainBuildCloseButton
walk 1.4 4.5
wait 4
tap MainBuildCloseButton
walk 1.8 1.5
wait 4
walk -1.7 1.4
wait 4
walk -1.8 -1.6
wait 5
walk -0.8 4.4
wait 4
tap MainBuildCloseButton
walk 1.4 4.5
wait 4
tap MainBuildCloseButton
# the south zone's drop point until it is paid and has risen (the fireplace's panel opens beside it)
walk 0 -2.3
wait 8
tap FireplaceCloseButton
# its trees, then the camp's trees as they grow back
walk -1.5 -3.4
wait 4
walk 2.1 -3.6
wait 4
walk -1.8 -1.6
wait 4
walk -1.7 1.4
wait 4
walk 1.8 1.5
wait 4
walk 1.4 4.5
wait 4
tap MainBuildCloseButton
walk -0.8 4.4
wait 4
tap MainBuildCloseButton
walk 1.4 4.5
wait 4
tap MainBuildCloseButton
walk -1.7 1.4
wait 4
walk -1.5 -3.4
wait 4
walk 2.1 -3.6
wait 4
walk 1.8 1.5
wait 4
# the wood workbench: onto its marker, stand still, tap the panel
walk 0 -4.4
wait 1.5
tap WorkbenchWoodBuildArea
wait 2
# the camp's trees for the workbench's input
walk -1.8 -1.6
wait 4
walk -1.7 1.4
wait 4
walk 1.4 4.5
wait 4
tap MainBuildCloseButton
walk -0.8 4.4
wait 4
tap MainBuildCloseButton
# feed it: stand on the drop point
walk -2.3 -5.4
wait 3
# balks come off the machine every few seconds; take them from the output stack
wait 10
walk 2.45 -5.6
wait 1
# step back and let a few more be made
walk 0.5 -3.6
wait 9
save
quit
SCRIPT
} > "$dir/workbench.txt"
printf 'wait 0.2\nquit\n' > "$dir/idle.txt"

"$bin" --headless --seed 5 --data-dir "$dir/save" --script "$dir/workbench.txt" --report "$dir/first.json" \
  > "$dir/first.log" 2>&1 || { echo "the workbench run failed"; tail -20 "$dir/first.log"; exit 1; }
"$bin" --headless --seed 5 --data-dir "$dir/save" --script "$dir/idle.txt" --report "$dir/second.json" \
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
