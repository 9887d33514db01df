#!/usr/bin/env bash
# A new game that only follows the tutorial's arrow completes the tutorial within 5 to 8 minutes of
# play, is paid the reward once, and the first night follows; a second start on the same data
# directory is past the tutorial and pays nothing again.
set -euo pipefail
bin="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
src="$2"
printf 'wait 2\nquit\n' > "$dir/idle.txt"

"$bin" --headless --seed 5 --data-dir "$dir/save" --script "$src/tests/smoke/scripts/tutorial.txt" \
  --report "$dir/first.json" > "$dir/first.log" 2>&1 || { echo "the tutorial run failed"; tail -20 "$dir/first.log"; exit 1; }
grep -q "tutorial complete: the reward is paid" "$dir/first.log" || { echo "no log line for the reward"; exit 1; }
"$bin" --headless --seed 5 --data-dir "$dir/save" --script "$dir/idle.txt" --report "$dir/second.json" \
  > "$dir/second.log" 2>&1 || { echo "the second run failed"; tail -20 "$dir/second.log"; exit 1; }
python3 - "$dir/first.json" "$dir/second.json" <<'PY'
import json, sys
first, second = (json.load(open(p)) for p in sys.argv[1:3])
t = first["tutorial"]
assert t["complete"] and t["left"] == 0 and t["currentTarget"] is None, t
assert 300 <= t["completedAt"] <= 480, t["completedAt"]
assert t["rewardPaid"] and t["rewardsPaidThisRun"] == 1, t
assert first["night"]["nightsSeen"] >= 1, first["night"]
assert first["errors"] == 0, first["errors"]
again = second["tutorial"]
assert again["complete"] and again["rewardPaid"] and again["rewardsPaidThisRun"] == 0, again
print("tutorial complete after", round(t["completedAt"]), "s;", len(t["completedTargets"]), "targets; first night at",
      round(first["seconds"]), "s")
PY
