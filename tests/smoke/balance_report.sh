#!/usr/bin/env bash
# The balance report drawn from a small fixed timeline (the first 700 s of a scripted run): every
# picture and the page with the milestone table are written, the first building (at 27 s, before
# the "about a minute" band) reads "early", and a broken timeline line stops the tool naming the file
# and the line.
set -euo pipefail
src="$2"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
"$src/tools/balance-report" "$src/tests/data/timeline_small.jsonl" --out "$dir/out" > "$dir/log"
for f in index.html resources.png milestones.png threat.png deaths.png waits.png; do
  test -s "$dir/out/$f" || { echo "no $f"; exit 1; }
done
grep -q '<img src="milestones.png"' "$dir/out/index.html"
grep -q 'class="early">0.5 min (early)' "$dir/out/index.html" || { echo "first building not marked early"; exit 1; }
printf '{"t": 0, "event": "start"}\nnot json\n' > "$dir/bad.jsonl"
if "$src/tools/balance-report" "$dir/bad.jsonl" --out "$dir/bad" 2> "$dir/err"; then
  echo "a broken timeline was drawn"; exit 1
fi
grep -q "bad.jsonl:2: not a JSON line" "$dir/err" || { cat "$dir/err"; exit 1; }
echo "balance report: $(ls "$dir/out" | wc -l) files"
