#!/usr/bin/env bash
# Adverts through the simulated SDK of the OPPO channel. A building's reward offer plays a rewarded
# video: the reward comes only when the video ran to its end, never when it was closed early or
# failed. The attack warning's OK button asks for an interstitial ("cpat"): the first request is
# swallowed, the interval skips every other one, the cool-down refuses one that comes too soon, and
# the one shown pauses the game until it closes.
set -euo pipefail
bin="$1"
src="$2"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
{ cat "$src/tests/smoke/scripts/first_loop.txt"; cat <<'SCRIPT'
# back onto the fireplace's marker: its panel offers the missing wood for an advert
walk 0 0
wait 1
walkto Fireplace
wait 4
tap FireplaceAdRewardButton
wait 12
quit
SCRIPT
} > "$dir/reward.txt"
for outcome in complete close_early fail; do
  "$bin" --headless --tutorial-done --seed 5 --data-dir "$dir/$outcome" --script "$dir/reward.txt" --report "$dir/$outcome.json" \
      --ad-channel OPPO --ad-outcome "$outcome" > "$dir/$outcome.log" 2>&1 \
    || { echo "the $outcome run failed"; tail -20 "$dir/$outcome.log"; exit 1; }
done
python3 - "$dir" <<'PY'
import json, sys
d = sys.argv[1]
runs = {o: json.load(open(f"{d}/{o}.json")) for o in ("complete", "close_early", "fail")}
for outcome, report in runs.items():
    ads = report["ads"]
    assert ads["channel"] == "OPPO", ads
    assert ads["requests"].get("video") == 1, (outcome, ads)
    assert report["errors"] == 0, (outcome, report["errors"])
assert runs["complete"]["ads"]["rewardsPaid"] == 1, runs["complete"]["ads"]
assert runs["close_early"]["ads"]["rewardsPaid"] == 0, runs["close_early"]["ads"]
assert runs["fail"]["ads"]["rewardsPaid"] == 0, runs["fail"]["ads"]
assert runs["fail"]["ads"]["lastToast"] in ("Advertisement request failed", "广告加载失败"), runs["fail"]["ads"]
paid = runs["complete"]["backpack"].get("Wood", 0)
for outcome in ("close_early", "fail"):
    assert runs[outcome]["backpack"].get("Wood", 0) < paid, (outcome, runs[outcome]["backpack"], paid)
print("rewarded video: paid", paid, "wood on completion, nothing closed early or failed")
PY
# The player closes the video with its close button before the countdown ends: no reward either.
sed 's/^wait 12$/wait 2\ntap AdvertCloseButton\nwait 10/' "$dir/reward.txt" > "$dir/tapclose.txt"
"$bin" --headless --tutorial-done --seed 5 --data-dir "$dir/tapclose" --script "$dir/tapclose.txt" --report "$dir/tapclose.json" \
    --ad-channel OPPO > "$dir/tapclose.log" 2>&1 || { echo "the tapclose run failed"; exit 1; }
python3 -c "import json,sys; r=json.load(open(sys.argv[1])); assert r['errors'] == 0 and r['ads']['rewardsPaid'] == 0, r['ads']" \
    "$dir/tapclose.json"
grep -q 'kvx:::onAdComplete 40 1' "$dir/complete.log" || { echo "no completion in the complete run"; exit 1; }
if grep -q 'kvx:::onAdComplete' "$dir/close_early.log"; then echo "a video closed early completed"; exit 1; fi
grep -q 'kvx:::onAdFailed 40 1' "$dir/fail.log" || { echo "no failure in the fail run"; exit 1; }

# Four mornings, each with its attack warning (the script presses its OK button).
{ echo "wait 0.5"; for i in 1 2 3 4; do printf 'waituntil night\nwaituntil day\nwait 1\n'; done; echo "wait 8"; echo quit; } \
  > "$dir/warnings.txt"
"$bin" --headless --tutorial-done --seed 5 --data-dir "$dir/warnings" --script "$dir/warnings.txt" --report "$dir/warnings.json" \
    --ad-channel OPPO > "$dir/warnings.log" 2>&1 \
  || { echo "the warnings run failed"; tail -20 "$dir/warnings.log"; exit 1; }
python3 - "$dir/warnings.log" "$dir/warnings.json" <<'PY'
import json, sys
lines = [l.rstrip("\n") for l in open(sys.argv[1], encoding="utf-8")]
report = json.load(open(sys.argv[2]))
assert report["ads"]["requests"].get("cpat") == 4, report["ads"]
# The interstitial's own lines, one block per OK button press.
blocks, current = [], None
for line in lines:
    if "script: closes the attack warning" in line:
        current = []
        blocks.append(current)
    elif current is not None and "kvx:::" in line:
        current.append(line.split("kvx:::", 1)[1])
assert len(blocks) == 4, blocks
first, second, third, fourth = blocks
assert first[:3] == ["lock for first", "lock!!! , number of intervals - 1.", "lock!!!，open timekeeper"], first
assert second[0] == "unlock!!! , show advertisement." and second[1].startswith("存在间隔剩余间隔") \
    and second[1].endswith("秒"), second
assert third[0] == "lock!!! , number of intervals - 1.", third
assert fourth[:3] == ["unlock!!! , show advertisement.", "无间隔 ，弹出 ，开始计时", "game pause"], fourth
assert any(l.startswith("game resum : timeScale = 1") for l in fourth), fourth
shows = [l for l in lines if "simulated advertising SDK: showInterstitialAd(2)" in l]
assert len(shows) == 1, shows
print("attack warning interstitial: swallowed, refused by its cool-down, skipped, shown once with a pause")
PY
