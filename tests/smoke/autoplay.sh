#!/usr/bin/env bash
# The bot plays a new game through the tutorial and two nights: the tutorial completes within 5 to 8
# minutes of play, both nights pass and the run ends at the daybreak after the second, with no error
# line in the log and no script error. A second run with the same seed writes the same timeline and
# the same report (leaving out the navigation mesh's build times, which are measured, not played).
set -euo pipefail
bin="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
for run in first second; do
  "$bin" --headless --autoplay --days 2 --seed 3 --data-dir "$dir/$run" --report "$dir/$run.json" \
    --timeline "$dir/$run.jsonl" > "$dir/$run.out" 2>&1 \
    || { echo "the $run autoplay run failed"; grep -v '^\[I\]' "$dir/$run.out" | tail -20; exit 1; }
done
if grep -q " \[E\] " "$dir/first/emberhold.log"; then
  echo "error lines in the log:"; grep " \[E\] " "$dir/first/emberhold.log" | head; exit 1
fi
cmp -s "$dir/first.jsonl" "$dir/second.jsonl" || { echo "one seed, two timelines"; diff "$dir/first.jsonl" "$dir/second.jsonl" | head; exit 1; }
python3 - "$dir/first.json" "$dir/second.json" <<'PY'
import json, sys
first, second = (json.load(open(p)) for p in sys.argv[1:3])
def played(report):
    report = dict(report)
    report["navigation"] = {k: v for k, v in report.get("navigation", {}).items() if not k.endswith("Ms")}
    return report
assert played(first) == played(second), "one seed, two reports"
assert first["finished"] and first["errors"] == 0, (first["finished"], first["errors"])
t = first["tutorial"]
assert t["complete"] and 300 <= t["completedAt"] <= 480, t
night = first["night"]
assert night["nightsSeen"] == 2 and night["timeOfDay"] == "Day", night
assert len(first["nights"]) == 2 and not any(n.get("running") for n in first["nights"]), first["nights"]
print("tutorial complete after %.0f s; two nights over after %.0f s; %d plans; hero deaths %d" % (
    t["completedAt"], first["seconds"], first["autoplay"]["plans"], first["hero"]["deaths"]))
PY
