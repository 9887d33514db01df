#!/usr/bin/env bash
# The camp's wall under siege. From the save the run to the bridge leaves: a trap is built before the
# north gate; a night breaks the wall and daybreak mends it for free; the next night monsters bite
# sections until they break and come in through the gaps (never while the wall is whole), the trap
# hurts monsters standing on it, the towers and the main building's gun shoot, and the game is saved
# in the middle of the night. After a restart the broken sections and the destroyed trap are still
# broken; a broken section's sign repairs the wall for its price and the trap is paid for again; a
# third run finds the levels and health as they were left.
set -euo pipefail
bin="$1"
src="$2"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
run() {
  local name="$1"; shift
  "$bin" --headless --seed 5 --data-dir "$dir/save" --report "$dir/$name.json" "$@" > "$dir/$name.log" 2>&1 \
    || { echo "the $name run failed"; grep -v '^\[I\]' "$dir/$name.log" | tail -20; exit 1; }
}
run bridge --tutorial-done --script "$src/tests/smoke/scripts/to_the_bridge.txt"
run night --script "$src/tests/smoke/scripts/siege_night.txt"
run morning --script "$src/tests/smoke/scripts/siege_morning.txt"
run again --seconds 1
python3 - "$dir/bridge.json" "$dir/night.json" "$dir/morning.json" "$dir/again.json" <<'PY'
import json, sys
bridge, night, morning, again = (json.load(open(p)) for p in sys.argv[1:5])
for r in (night, morning):
    assert r["finished"] and r["errors"] == 0, r["errors"]
walls, defence = night["walls"], night["defence"]
# A night broke the wall and daybreak mended it for free.
assert night["nights"][-2]["wallBreaks"] >= 1, night["nights"]
assert walls["sectionsMended"] >= 1 and walls["repairsPaid"] == 0, walls
siege = night["nights"][-1]
assert siege.get("running"), siege
assert siege["wallBreaks"] >= 1 and walls["broken"] >= 1, (siege, walls["broken"])
assert siege["campEntries"] >= 1, siege
for n in bridge["nights"] + night["nights"]:
    assert n["campEntriesWhileIntact"] == 0, ("a monster came in while the wall stood whole", n)
trap = defence["traps"]["Trap_01"]
assert trap["level"] == 1 and trap["hits"] >= 1, trap
kills = defence["kills"]
assert kills["tower"] + night["defence"]["kills"]["gun"] >= 1, kills
# Restarted in the morning: still broken until paid for.
assert morning["timeOfDay"] == "Day", morning["timeOfDay"]
assert morning["walls"]["repairsPaid"] == 1 and morning["walls"]["broken"] == 0, morning["walls"]
mtrap = morning["defence"]["traps"]["Trap_01"]
assert not mtrap["destroyed"] and mtrap["health"] > 0, mtrap
# Levels and health as they were left.
for key in ("gatesLevel", "broken"):
    assert again["walls"][key] == morning["walls"][key], (key, morning["walls"], again["walls"])
for a, b in zip(morning["walls"]["sections"], again["walls"]["sections"]):
    assert (a["health"], a["broken"]) == (b["health"], b["broken"]), (a, b)
for name, t in morning["defence"]["traps"].items():
    u = again["defence"]["traps"][name]
    assert (t["level"], t["health"], t["destroyed"]) == (u["level"], u["health"], u["destroyed"]), (name, t, u)
print("siege: %d sections broken, %d monsters in through the gaps, trap hits %d, tower and gun kills %d + %d; "
      "%d sections mended at daybreak, a paid repair in the morning" % (
          siege["wallBreaks"], siege["campEntries"], trap["hits"], kills["tower"], kills["gun"],
          walls["sectionsMended"]))
PY
