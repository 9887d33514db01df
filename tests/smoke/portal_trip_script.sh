#!/usr/bin/env bash
# A new game played from a script through the portal to the practice island and back
# (tests/smoke/scripts/portal_trip.txt): both worlds keep what was opened in them, the trip ends in
# the lobby with the hero on its stage, and a second start on the same save finds both worlds as
# they were left. Then the lobby of that save is photographed, upright and sideways (kept in
# $EH_SHOTS_DIR when that is set).
set -euo pipefail
bin="$1"
src="$2"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
"$bin" --headless --tutorial-done --seed 5 --data-dir "$dir/save" --script "$src/tests/smoke/scripts/portal_trip.txt" \
  --report "$dir/report.json" > "$dir/run.log" 2>&1 \
  || { echo "the portal trip failed"; grep -v '^\[I\]' "$dir/run.log" | tail -20; exit 1; }
"$bin" --headless --tutorial-done --seed 5 --data-dir "$dir/save" --seconds 2 --script /dev/null --report "$dir/again.json" \
  > "$dir/again.log" 2>&1 \
  || { echo "the run after the trip failed"; grep -v '^\[I\]' "$dir/again.log" | tail -20; exit 1; }
python3 - "$dir/report.json" "$dir/again.json" <<'PY'
import json, sys
r = json.load(open(sys.argv[1]))
again = json.load(open(sys.argv[2]))
assert r["finished"] and r["errors"] == 0, r
assert r["world"] == "Basic", ("not back home", r["world"], r["hero"]["position"])
assert r["panels"]["shown"] == ["Main"], ("the trip ends in the lobby", r["panels"])
stage = [0.0, 0.0, -21.0]  # the home island's LobbyPlayerPoint (data/worlds/Basic/lobby.json)
assert all(abs(a - b) < 0.05 for a, b in zip(r["hero"]["position"], stage)), ("not on the lobby's stage", r["hero"])
worlds = r["worlds"]
assert {1, 2} <= set(worlds["Tutorial"]["unlockedZones"]), ("the island's zones", worlds)
assert {3, 10} <= set(worlds["Basic"]["unlockedZones"]), ("the home zones", worlds)
assert worlds["Basic"]["buildings"].get("PortalTutorial") == 1, worlds
assert again["world"] == "Basic" and again["worlds"] == worlds, ("a restart lost a world", again["worlds"], worlds)
print("there and back in %.0f s; worlds %s" % (r["seconds"], worlds))
PY
export LSAN_OPTIONS="suppressions=$src/tests/support/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
for size in 720x1280 1280x720; do
  cp -r "$dir/save" "$dir/save-$size"
  env -u DISPLAY -u WAYLAND_DISPLAY SDL_AUDIODRIVER=dummy \
      "$bin" --tutorial-done --seed 5 --data-dir "$dir/save-$size" --script "$src/tests/smoke/scripts/lobby.txt" \
      --screenshot "$dir/lobby-$size.png" --after-seconds 4 --size "$size" > "$dir/shot-$size.log" 2>&1 \
    || { echo "the lobby's screenshot at $size failed"; grep -v '^\[I\]' "$dir/shot-$size.log" | tail -20; exit 1; }
  [ "$(identify -format %wx%h "$dir/lobby-$size.png")" = "$size" ] || { echo "the lobby's screenshot is not $size"; exit 1; }
  deviation=$(convert "$dir/lobby-$size.png" -format "%[fx:standard_deviation]" info:)
  awk -v d="$deviation" 'BEGIN { exit !(d > 0.02) }' || { echo "the lobby at $size is flat ($deviation)"; exit 1; }
  if [ -n "${EH_SHOTS_DIR:-}" ]; then mkdir -p "$EH_SHOTS_DIR" && cp "$dir/lobby-$size.png" "$EH_SHOTS_DIR/"; fi
done
echo "the lobby photographed in both sizes"
