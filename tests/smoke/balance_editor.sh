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
