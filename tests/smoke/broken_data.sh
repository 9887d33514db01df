#!/usr/bin/env bash
# A broken data file stops start-up with the file, the place in it and the fault, and writes nothing.
set -euo pipefail
bin="$1"
src="$2"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cp -r "$src/data" "$dir/content"
"$bin" --check-data --content "$dir/content" >/dev/null

# A world object of a kind nobody knows.
python3 - "$dir/content/worlds/Basic.json" <<'PY'
import json, sys
path = sys.argv[1]
doc = json.load(open(path, encoding="utf-8"))
doc["objects"].append({"kind": "NoSuchKind"})
json.dump(doc, open(path, "w", encoding="utf-8"), ensure_ascii=False)
PY
set +e
out=$("$bin" --headless --seconds 1 --content "$dir/content" --data-dir "$dir/save" 2>&1)
rc=$?
set -e
[ $rc -ne 0 ] || { echo "start-up went on with a broken world file"; exit 1; }
echo "$out" | grep -q "worlds/Basic.json" || { echo "the error does not name the file: $out"; exit 1; }
echo "$out" | grep -q "unknown object kind 'NoSuchKind'" || { echo "the error does not say what is wrong: $out"; exit 1; }
[ ! -e "$dir/save/emberhold.db" ] || { echo "a save database was created despite the error"; exit 1; }

# Malformed JSON in a configuration file.
cp -r "$src/data/worlds/." "$dir/content/worlds/"
cfg=$(ls "$dir/content/config/"*.json | head -n 1)
printf '{ "broken": ' > "$cfg"
set +e
out=$("$bin" --check-data --content "$dir/content" 2>&1)
rc=$?
set -e
[ $rc -ne 0 ] || { echo "--check-data accepted malformed JSON"; exit 1; }
echo "$out" | grep -q "$(basename "$cfg")" || { echo "the error does not name the file: $out"; exit 1; }
echo "$out" | grep -q "malformed JSON" || { echo "the error does not say what is wrong: $out"; exit 1; }
# Each case breaks a fresh copy (a python snippet gets the content folder as `root` and prints the
# error expected); both a normal start and --check-data must stop with it, and nothing is written.
expect_broken() {
    local name="$1" snippet="$2"
    rm -rf "$dir/content" "$dir/save"
    cp -r "$src/data" "$dir/content"
    local expected
    expected=$(python3 - "$dir/content" <<PY
import json, sys
root = sys.argv[1]
def load(f): return json.load(open(f"{root}/{f}", encoding="utf-8"))
def save(f, doc): json.dump(doc, open(f"{root}/{f}", "w", encoding="utf-8"), ensure_ascii=False, indent=1)
def first(doc, test): return next(i for i, o in enumerate(doc["objects"]) if test(o))
$snippet
PY
)
    local mode out rc
    for mode in start check; do
        set +e
        if [ $mode = start ]; then
            out=$("$bin" --headless --seconds 1 --content "$dir/content" --data-dir "$dir/save" 2>&1)
        else
            out=$("$bin" --check-data --content "$dir/content" 2>&1)
        fi
        rc=$?
        set -e
        [ $rc -eq 1 ] || { echo "$name ($mode): exit code $rc, expected 1: $out"; exit 1; }
        echo "$out" | grep -qF "$expected" || { echo "$name ($mode): expected '$expected', got: $out"; exit 1; }
    done
    [ ! -e "$dir/save/emberhold.db" ] || { echo "$name: a save database was created despite the error"; exit 1; }
}

expect_broken "a number beyond a double" '
text = open(f"{root}/config/game_parameters.json", encoding="utf-8").read()
import re
open(f"{root}/config/game_parameters.json", "w", encoding="utf-8").write(
    re.sub(r"\"SessionDurationDay\":\s*\d+", "\"SessionDurationDay\": 1e999", text))
print("config/game_parameters.json: /SessionDurationDay: number 1e999 is out of range (line")'

expect_broken "a day beyond int" '
doc = load("config/game_parameters.json"); doc["SessionDurationDay"] = 2**32 + 1; save("config/game_parameters.json", doc)
print("config/game_parameters.json: /SessionDurationDay: whole number 4294967297 is out of range")'

expect_broken "a template that includes itself" '
doc = load("templates/mines/tree.json"); doc["children"] = [{"template": "mines/tree"}]; save("templates/mines/tree.json", doc)
print("templates/mines/tree.json: /children/0/template: templates/mines/tree.json includes itself")'

expect_broken "a missing body template" '
doc = load("config/builds.json"); doc["buildPresets"][0]["buildBody"][1] = "builds/gone"; save("config/builds.json", doc)
print("config/builds.json: /buildPresets/0/buildBody/1: no template \x27builds/gone\x27")'

expect_broken "a mine in a zone that does not exist" '
doc = load("worlds/Basic/mines.json"); i = first(doc, lambda o: "template" in o)
doc["objects"][i]["settings"]["zone"] = 404; save("worlds/Basic/mines.json", doc)
print(f"worlds/Basic/mines.json: /objects/{i}/settings/zone: no zone of this location has the ZoneIndex 404")'

expect_broken "two zones with one index" '
doc = load("worlds/Basic/zones.json"); doc["objects"][3]["settings"]["ZoneIndex"] = doc["objects"][1]["settings"]["ZoneIndex"]
save("worlds/Basic/zones.json", doc)
print("worlds/Basic/zones.json: /objects/3/settings/ZoneIndex: ZoneIndex")'

expect_broken "a negative zone index" '
doc = load("worlds/Basic/zones.json"); doc["objects"][4]["settings"]["ZoneIndex"] = -4; save("worlds/Basic/zones.json", doc)
print("worlds/Basic/zones.json: /objects/4/settings/ZoneIndex: expected a whole number of 0 or more, found -4")'

expect_broken "a tree without health" '
doc = load("templates/mines/tree.json"); doc["settings"]["fullHealth"] = 0; save("templates/mines/tree.json", doc)
print("templates/mines/tree.json: /settings/fullHealth: expected a whole number above 0, found 0 (used by")'

expect_broken "a price of nothing" '
doc = load("config/build_balance.json"); doc["buildUpgrades"][0]["BuildUpgradeResources"][0] = {"Wood": 0}
save("config/build_balance.json", doc)
print("config/build_balance.json: /buildUpgrades/0/BuildUpgradeResources/0/Wood: a price must be positive")'

expect_broken "a zone price editor over something that is not a zone" '
doc = load("worlds/Basic/balance.json"); doc["objects"][0]["settings"]["locationZones"][2] = "build_fireplace"
save("worlds/Basic/balance.json", doc)
print("worlds/Basic/balance.json: /objects/0/settings/locationZones/2: \x27build_fireplace\x27 is not a zone")'

expect_broken "a zone price editor without a growth" '
doc = load("worlds/Basic/balance.json"); doc["objects"][1]["settings"]["BalancePresets"][0]["Coefficient"] = 0
save("worlds/Basic/balance.json", doc)
print("worlds/Basic/balance.json: /objects/1/settings/BalancePresets/0/Coefficient: expected a number above 0, found 0")'

echo "broken data: ok"
