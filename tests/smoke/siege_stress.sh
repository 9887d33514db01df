#!/usr/bin/env bash
# The night-siege stress runs from the command line, writes its report, and counts the same enters and
# bites every time (its workload is fixed by seeded generators). No timing is checked.
set -euo pipefail
bin="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

"$bin" --stress siege --agents 20 --frames 900 --report "$dir/a.json" >"$dir/out.txt"
grep -q "frame: mean" "$dir/out.txt" || { echo "no frame times printed: $(cat "$dir/out.txt")"; exit 1; }
"$bin" --stress siege --agents 20 --frames 900 --report "$dir/b.json" >/dev/null
python3 - "$dir/a.json" "$dir/b.json" <<'PY'
import json, sys
a, b = (json.load(open(p)) for p in sys.argv[1:3])
for key in ("meanFrameMs", "p99FrameMs", "maxFrameMs", "enters", "bites", "paths", "shares", "navmesh"):
    assert key in a, f"report without {key}"
assert a["agents"] == 20 and a["frames"] == 900, a
assert a["enters"] > 0 and a["bites"] > 0, f"no monster reached a target: {a}"
assert a["paths"] >= 20, a
assert a["navmesh"]["polygons"] > 0, a
for key in ("enters", "bites", "paths"):
    assert a[key] == b[key], f"{key} differs between two runs: {a[key]} and {b[key]}"
PY

# The same siege with every monster steering through the crowd.
"$bin" --stress siege --agents 20 --frames 900 --avoidance low --report "$dir/c.json" >/dev/null
python3 - "$dir/c.json" <<'PY'
import json, sys
c = json.load(open(sys.argv[1]))
assert c["avoidance"] == "low", c
assert c["enters"] > 0 and c["bites"] > 0, f"no monster of the crowd reached a target: {c}"
PY

set +e
out=$("$bin" --stress nosuch 2>&1)
rc=$?
set -e
[ $rc -ne 0 ] || { echo "an unknown stress scenario was accepted"; exit 1; }
echo "$out" | grep -q "unknown stress scenario 'nosuch'" || { echo "unclear error: $out"; exit 1; }
echo "siege stress: ok"
