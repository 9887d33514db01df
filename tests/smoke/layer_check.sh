#!/usr/bin/env bash
# The game's folders include only the folders below them: the check passes on the tree as it is
# and fails, naming the file and the include, once a low folder reaches up.
set -euo pipefail
src="$2"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

python3 "$src/scripts/check-layers" "$src/src/game" || { echo "the game's own includes break the order"; exit 1; }

cp -r "$src/src/game" "$dir/game"
echo '#include "game/boot/GameApp.h"' >> "$dir/game/core/Tags.h"
set +e
out=$(cd "$dir" && python3 "$src/scripts/check-layers" "$dir/game" 2>&1)
rc=$?
set -e
[ $rc -ne 0 ] || { echo "an upward include passed the check"; exit 1; }
echo "$out" | grep -q "game/core/Tags.h" || { echo "the fault does not name the file: $out"; exit 1; }
echo "$out" | grep -q '#include "game/boot/GameApp.h"' || { echo "the fault does not name the include: $out"; exit 1; }

# A folder with no row is a fault too, so a new subsystem gets its place first.
mkdir "$dir/game/newthing"
echo '#pragma once' > "$dir/game/newthing/Thing.h"
sed -i '$d' "$dir/game/core/Tags.h"
set +e
out=$(cd "$dir" && python3 "$src/scripts/check-layers" "$dir/game" 2>&1)
rc=$?
set -e
[ $rc -ne 0 ] || { echo "a folder without a row passed the check"; exit 1; }
echo "$out" | grep -q "newthing" || { echo "the fault does not name the folder: $out"; exit 1; }
echo "layer check ok"
