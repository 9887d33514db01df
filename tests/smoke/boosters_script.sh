#!/usr/bin/env bash
# Boosters in a new game: the hero mines by the spawn until a booster drops, walks to it, stands
# still until its window opens and takes it for free; its countdown runs and ends. A second run on
# the same data directory mines until the next one drops and takes it through the advert.
set -euo pipefail
bin="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cat > "$dir/free.txt" <<'SCRIPT'
wait 0.5
gather Wood 40
walkto Booster
# the window opens once the hero has stood still for a moment
wait 1
tap BoosterConfirm
wait 3
SCRIPT
{ cat "$dir/free.txt"; printf 'save\nquit\n'; } > "$dir/shown.txt"
{ cat "$dir/free.txt"; printf 'wait 28\nsave\nquit\n'; } > "$dir/ended.txt"
cat > "$dir/advert.txt" <<'SCRIPT'
gather Wood 70
walkto Booster
wait 1
tap BoosterConfirm
wait 2
quit
SCRIPT

run() {  # name script
  "$bin" --headless --seed 4 --data-dir "$dir/$1" --script "$dir/$2.txt" --report "$dir/$2.json" > "$dir/$2.log" 2>&1 \
    || { echo "the $2 run failed"; grep -v '^\[I\]' "$dir/$2.log" | tail -20; exit 1; }
}
run first shown
run second ended
run second advert
python3 - "$dir/shown.json" "$dir/ended.json" "$dir/advert.json" <<'PY'
import json, sys
shown, ended, advert = (json.load(open(p)) for p in sys.argv[1:4])
for r in (shown, ended, advert):
    assert r["finished"] and r["errors"] == 0, r
b = shown["boosters"]
assert b["dropped"] == 1 and b["accepted"] == {"free": 1, "advert": 0}, b
assert b["applied"] == {"Mining": 1}, b
active = b["active"]
assert active and active["type"] == "Mining" and 26 <= active["secondsLeft"] <= 29, active
assert active["shown"] == "%ds." % active["secondsLeft"], active
b = ended["boosters"]
assert b["accepted"]["free"] == 1 and b["countdownsStarted"] == 1 and b["countdownsFinished"] == 1, b
assert b["active"] is None, b
b = advert["boosters"]
assert b["dropped"] == 1 and b["accepted"] == {"free": 0, "advert": 1}, b
assert sum(b["applied"].values()) == 1, b
print("free booster shown at %ds and ended; later %s through the advert" % (
    shown["boosters"]["active"]["secondsLeft"], list(b["applied"])[0]))
PY
