#!/usr/bin/env bash
# A headless run starts a new game; a second run on the same data directory reads it back.
set -euo pipefail
bin="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

first=$("$bin" --headless --seconds 3 --seed 1 --data-dir "$dir" 2>&1)
echo "$first" | grep -q "首次进入游戏" || { echo "first run did not start a new game"; echo "$first"; exit 1; }
echo "$first" | grep -q "保存" || { echo "first run did not save"; exit 1; }
echo "$first" | grep -q "Loading time: " || { echo "no loading time line"; exit 1; }
echo "$first" | grep -Eq "^frames 180, [0-9]+ fps$" || { echo "no frame summary"; echo "$first" | tail -3; exit 1; }
[ -f "$dir/emberhold.db" ] || { echo "no database in the data directory"; exit 1; }

second=$("$bin" --headless --seconds 1 --seed 1 --data-dir "$dir" 2>&1)
if echo "$second" | grep -q "首次进入游戏"; then echo "second run started a new game again"; exit 1; fi
echo "headless restart: ok"
