#!/usr/bin/env bash
# A world with two quests of one kind does not start: the error names the quests file, the entry of
# the second one and the kind, and no save database is written.
set -euo pipefail
bin="$1"
src="$2"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cp -r "$src/data" "$dir/content"
python3 - "$dir/content/worlds/Basic/quests.json" <<'PY'
import json, sys
path = sys.argv[1]
doc = json.load(open(path, encoding="utf-8"))
cage = next(o for o in doc["objects"] if o["kind"] == "QuestCage")
doc["objects"].append(dict(cage, name="AnotherCage"))
json.dump(doc, open(path, "w", encoding="utf-8"), ensure_ascii=False)
PY
set +e
out=$("$bin" --headless --seconds 1 --content "$dir/content" --data-dir "$dir/save" 2>&1)
rc=$?
set -e
[ $rc -ne 0 ] || { echo "start-up went on with two cage quests"; exit 1; }
last=$(python3 -c "import json,sys; print(len(json.load(open(sys.argv[1]))['objects']) - 1)" \
  "$dir/content/worlds/Basic/quests.json")
echo "$out" | grep -q "worlds/Basic/quests.json: /objects/$last/settings: a second quest of the kind QuestCage" \
  || { echo "the error does not name the second cage: $out"; exit 1; }
[ ! -e "$dir/save/emberhold.db" ] || { echo "a save database was created despite the error"; exit 1; }
