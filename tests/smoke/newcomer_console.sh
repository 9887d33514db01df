#!/usr/bin/env bash
# What a newcomer reads in the console and in the log: no lines from the sound library on a machine
# without sound, no rich-text tags, and no save document (its size instead), neither at a new game
# nor when a saved one is read back. Arguments: the emberhold binary, the source directory.
set -euo pipefail
bin="$1"
src="$2"
# Mesa's GL driver keeps a few allocations until exit: a sanitized build must not count them.
export LSAN_OPTIONS="suppressions=$src/tests/support/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

check() {
    local what="$1" file="$2"
    if grep -q "ALSA lib" "$file"; then echo "$what: the sound library's own lines:"; grep "ALSA lib" "$file" | head -3; exit 1; fi
    if grep -Eq "</?(color|size|b|i)[=>]" "$file"; then echo "$what: rich-text tags:"; grep -E "</?(color|size)" "$file" | head -3; exit 1; fi
    if grep -q '"ConcreteWorld"' "$file"; then echo "$what: the save document is written out"; exit 1; fi
}

# The window's run opens the sound device (whatever the machine has), the headless run does not.
for run in first second; do
    env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_AUDIODRIVER \
        "$bin" --screenshot "$dir/shot.png" --after-seconds 1 --size 160x120 --data-dir "$dir/save" \
        > "$dir/$run.out" 2>&1 || { echo "the $run run failed"; tail -20 "$dir/$run.out"; exit 1; }
    check "console of the $run run" "$dir/$run.out"
done
"$bin" --headless --seconds 1 --data-dir "$dir/save" > "$dir/headless.out" 2>&1
check "console of the headless run" "$dir/headless.out"
check "log file" "$dir/save/emberhold.log"
grep -q "Loading time: [0-9.]*s\.$" "$dir/save/emberhold.log" || { echo "no plain loading time line"; exit 1; }
grep -Eq "save document: [0-9]+ bytes" "$dir/headless.out" || { echo "no size of the save document"; exit 1; }
# How to play, in --help and in the README.
help=$("$bin" --help)
for control in "WASD" "arrow keys" "drag with the mouse or a finger" "Q " "Escape"; do
    echo "$help" | grep -q "$control" || { echo "--help does not say: $control"; exit 1; }
    grep -q "$control" "$src/README.md" || { echo "README does not say: $control"; exit 1; }
done
echo "console, log and help: ok"
