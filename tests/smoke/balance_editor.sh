#!/usr/bin/env bash
# The zone price editor on a copy of the authored data: it prints every zone's number and price,
# and with --write changes only the price numbers of the Basic world's zones, every other byte of
# every file kept.
set -euo pipefail
bin="$1"
src="$2"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cp -r "$src/data" "$dir/data"
"$bin" --balance-editor Basic --start-zone 0 --resource Wood --base 10 --coefficient 1.2 --resource Rock --base 5 \
    --coefficient 1.25 --content "$dir/data" > "$dir/print.txt" 2>&1 \
  || { echo "the editor failed"; cat "$dir/print.txt"; exit 1; }
grep -q '^zone 1 Zone01_Tree: number 1, price Wood 10, Rock 5 ' "$dir/print.txt" \
  || { echo "zone 1 is not number 1"; cat "$dir/print.txt"; exit 1; }
diff -r "$src/data" "$dir/data" > /dev/null || { echo "printing changed a file"; exit 1; }
"$bin" --balance-editor Basic --start-zone 0 --resource Wood --base 10 --coefficient 1.2 --resource Rock --base 5 \
    --coefficient 1.25 --content "$dir/data" --write > "$dir/write.txt" 2>&1 \
  || { echo "the editor failed to write"; cat "$dir/write.txt"; exit 1; }
grep -q "wrote $dir/data/worlds/Basic/zones.json" "$dir/write.txt" || { echo "zones.json not written"; cat "$dir/write.txt"; exit 1; }
python3 - "$src/data" "$dir/data" "$dir/print.txt" <<'PY'
import filecmp, json, os, re, sys
original, edited, printed = sys.argv[1:4]
zones = "worlds/Basic/zones.json"
for root, _, files in os.walk(original):
    for name in files:
        rel = os.path.relpath(os.path.join(root, name), original)
        if rel != zones:
            assert filecmp.cmp(os.path.join(original, rel), os.path.join(edited, rel), shallow=False), rel
before = open(os.path.join(original, zones), encoding="utf-8").read()
after = open(os.path.join(edited, zones), encoding="utf-8").read()
# Byte for byte once every price object is blanked out.
blank = lambda text: re.sub(r'"price": \{[^}]*\}', '"price": {}', text)
assert blank(before) == blank(after), "more than the prices changed"
expected = {}
for line in open(printed, encoding="utf-8"):
    m = re.match(r"zone (\d+) \S+: number \d+, price (.*) \(now", line)
    if m:
        expected[int(m.group(1))] = {k: int(v) for k, v in (p.split() for p in m.group(2).split(", "))}
written = {o["settings"]["ZoneIndex"]: o["settings"].get("price") for o in json.loads(after)["objects"]
           if "ZoneIndex" in o.get("settings", {})}
for zone, price in expected.items():
    assert written[zone] == price, (zone, written[zone], price)
print(len(expected), "zone prices written, nothing else changed")
PY
cp -r "$dir/data" "$dir/again"
"$bin" --balance-editor Basic --start-zone 0 --resource Wood --base 10 --coefficient 1.2 --resource Rock --base 5 \
    --coefficient 1.25 --content "$dir/again" --write > "$dir/again.txt" 2>&1
diff -r "$dir/data" "$dir/again" > /dev/null || { echo "a second write changed the files"; exit 1; }

# The world's own editors: on the authored data they give exactly the prices in the files, so a
# write changes nothing; a price edited by hand is written back to the editors' price.
authored="$dir/authored"
cp -r "$src/data" "$authored"
"$bin" --balance-editor Basic --content "$authored" > "$dir/authored.txt" 2>&1 \
  || { echo "the authored editors failed"; cat "$dir/authored.txt"; exit 1; }
grep -q '^editor CampRing from zone 0:$' "$dir/authored.txt" || { echo "no CampRing editor"; cat "$dir/authored.txt"; exit 1; }
grep -q 'not reached' "$dir/authored.txt" && { echo "an authored editor misses a zone"; cat "$dir/authored.txt"; exit 1; }
python3 - "$authored/worlds/Basic/zones.json" <<'PY'
import sys
path = sys.argv[1]
text = open(path, encoding="utf-8").read()
edited = text.replace('"Wood": 15', '"Wood": 35', 1)
assert edited != text, "no price of Wood 15 to edit"
open(path, "w", encoding="utf-8").write(edited)
PY
"$bin" --balance-editor Basic --content "$authored" --write > "$dir/authored-write.txt" 2>&1 \
  || { echo "the authored editors failed to write"; cat "$dir/authored-write.txt"; exit 1; }
diff -r "$src/data" "$authored" > /dev/null || { echo "the authored write did not restore the prices"; exit 1; }

# Two editors pricing one zone is refused, and nothing is written.
twice="$dir/twice"
cp -r "$src/data" "$twice"
python3 - "$twice/worlds/Basic/balance.json" <<'PY'
import json, sys
path = sys.argv[1]
doc = json.load(open(path, encoding="utf-8"))
copy = json.loads(json.dumps(doc["objects"][0]))
copy["name"] = "CampRingAgain"
doc["objects"].append(copy)
json.dump(doc, open(path, "w", encoding="utf-8"), indent=1)
PY
cp "$twice/worlds/Basic/zones.json" "$dir/zones-before.json"
if "$bin" --balance-editor Basic --content "$twice" --write > "$dir/twice.txt" 2>&1; then
  echo "two editors over one zone were accepted"; cat "$dir/twice.txt"; exit 1
fi
grep -q "zone 1 is priced by both CampRing and CampRingAgain" "$dir/twice.txt" \
  || { echo "no fault for the zone priced twice"; cat "$dir/twice.txt"; exit 1; }
cmp -s "$dir/zones-before.json" "$twice/worlds/Basic/zones.json" || { echo "the refused run wrote"; exit 1; }
echo "authored editors: prices reproduced, a hand edit written back, a zone priced twice refused"
