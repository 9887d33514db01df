#!/usr/bin/env bash
# Two reward piles (or a pile and a loose pick-up), or two stands, of one world with the same key
# would share one saved record: a clash stops start-up (and --check-data) naming the file, the JSON path of the later key and the
# object that has it already, and nothing is written.
set -euo pipefail
bin="$1"
src="$2"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
clash() {
    local file="$1" key="$2" index="$3" expected="$4" value="${5:-}"
    rm -rf "$dir/content" "$dir/save"
    cp -r "$src/data" "$dir/content"
    python3 - "$dir/content/$file" "$key" "$index" "$value" <<'PY'
import json, sys
path, key, index, value = sys.argv[1], sys.argv[2], int(sys.argv[3]), sys.argv[4]
doc = json.load(open(path, encoding="utf-8"))
doc["objects"][index]["settings"][key] = int(value) if value else doc["objects"][0]["settings"][key]
json.dump(doc, open(path, "w", encoding="utf-8"), ensure_ascii=False, indent=1)
PY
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
        [ $rc -ne 0 ] || { echo "$mode went on with a $key clash"; exit 1; }
        echo "$out" | grep -qF "$file: /objects/$index/settings/$key: $expected" \
            || { echo "$mode: the error does not name the place and the fault: $out"; exit 1; }
    done
    [ ! -e "$dir/save/emberhold.db" ] || { echo "a save database was created despite the $key clash"; exit 1; }
}
clash worlds/Basic/piles.json RewardID 2 "RewardID 101 is already the RewardID of Pile_01"
clash worlds/Basic/piles.json RewardID 0 "RewardID 1 is already the RewardID of PickUp_Wood_1" 1
clash worlds/Basic/stands.json StandIndex 1 "StandIndex 1 is already the StandIndex of Stand_01"
echo "stands and piles: key clashes are reported at their place"
