#include "game/save/CoinTween.h"

namespace eh {

// Until the coin counter is driven by the engine's tweens, a change lands at once: the value ends
// where the tween would end and the listeners hear about it once.
void CoinTween::Start(int& coins, int target, std::function<void()> onUpdate) {
    Complete();
    coins_ = &coins;
    from_ = coins;
    target_ = target;
    onUpdate_ = std::move(onUpdate);
    Step(Duration);
}

void CoinTween::Complete() {
    if (IsRunning()) Step(Duration);
}

void CoinTween::Kill() {
    handle_ = 0;
    coins_ = nullptr;
    onUpdate_ = nullptr;
}

bool CoinTween::IsRunning() const {
    return coins_ != nullptr;
}

void CoinTween::Step(float elapsed) {
    if (!coins_) return;
    const bool done = elapsed >= Duration;
    *coins_ = done ? target_ : from_ + static_cast<int>((target_ - from_) * (elapsed / Duration));
    auto onUpdate = onUpdate_;
    if (done) Kill();
    if (onUpdate) onUpdate();
}

}  // namespace eh
