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
echo "broken data: ok"
