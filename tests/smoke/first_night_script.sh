#!/usr/bin/env bash
# A new game played to its first night and the morning after (tests/smoke/scripts/first_night.txt):
# the clock runs, the night is reported at daybreak, the day counter advances and a second run on
# the same data directory keeps it (a restart begins with a full Day).
set -euo pipefail
bin="$1"
src="$2"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
printf 'wait 2\nquit\n' > "$dir/idle.txt"

"$bin" --headless --tutorial-done --seed 5 --data-dir "$dir/save" --script "$src/tests/smoke/scripts/first_night.txt" \
  --report "$dir/first.json" > "$dir/first.log" 2>&1 \
  || { echo "the run to the first night failed"; grep -v '^\[I\]' "$dir/first.log" | tail -20; exit 1; }
grep -q "level_finish.*spider_attack" "$dir/first.log" || { echo "no analytics line at the end of the night"; exit 1; }
"$bin" --headless --tutorial-done --seed 5 --data-dir "$dir/save" --script "$dir/idle.txt" --report "$dir/second.json" \
  > "$dir/second.log" 2>&1 || { echo "the second run failed"; tail -20 "$dir/second.log"; exit 1; }
python3 - "$dir/first.json" "$dir/second.json" "$src/data/config/game_parameters.json" <<'PY'
import json, sys
first, second = (json.load(open(p)) for p in sys.argv[1:3])
day_length = json.load(open(sys.argv[3]))["SessionDurationDay"]
assert first["finished"] and first["errors"] == 0, first
night = first["night"]
assert night["day"] == 1 and night["nightsSeen"] == 1 and night["timeOfDay"] == "Day", night
assert first["timeOfDay"] == "Day" and first["day"] == 1, first
again = second["night"]
assert again["day"] == 1 and again["nightsSeen"] == 0 and again["timeOfDay"] == "Day", again
assert day_length - 4 <= again["secondsLeft"] < day_length, (day_length, again)  # a restart: a full Day
print("first night over after %.0f s of play; day %d, %d s of the next day left; after a restart day %d" % (
    first["seconds"], night["day"], night["secondsLeft"], again["day"]))
PY
