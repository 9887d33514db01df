/*
 * Drives a coin counter by tween and reports its changes through one stored callback.
 */
#include "game/save/CoinTween.h"

#include "engine/tween/Tweens.h"

namespace eh {

void CoinTween::Start(int& coins, int target, std::function<void()> onUpdate) {
    // Must precede the assignment below, so the earlier run reports its end to its own callback.
    Complete();
    onUpdate_ = std::move(onUpdate);
    if (!Tweens::Instance()) {
        coins = target;
        if (onUpdate_) onUpdate_();
        return;
    }
    // The callback captures this; the destructor's Kill ends the tween.
    tween_ = Tweens::To(coins, target, Duration).SetEase(Ease::Flash).OnUpdate([this] {
        if (onUpdate_) onUpdate_();
    });
}

void CoinTween::Complete() {
    if (!tween_.IsActive()) return;
    tween_.Complete();
    tween_ = {};
    if (onUpdate_) onUpdate_();  // the jump is a change the coin display must hear about
}

void CoinTween::Kill() {
    tween_.Kill();
    tween_ = {};
}

}  // namespace eh
