#pragma once

#include <functional>

#include "engine/tween/TweenHandle.h"

namespace eh {

// Runs the coin counter from its value to a target over half a second (easing Flash). Not saved
// and not copied: a copied or assigned player record keeps its own tween, and destroying the
// record stops it. Without a running tween manager (tools, some tests) the change lands at once.
class CoinTween {
public:
    static constexpr float Duration = 0.5f;

    CoinTween() = default;
    CoinTween(const CoinTween&) {}
    CoinTween& operator=(const CoinTween&) { return *this; }
    ~CoinTween() { Kill(); }

    // Animates `coins` toward `target`, calling onUpdate after every change.
    void Start(int& coins, int target, std::function<void()> onUpdate);
    // Jumps a running tween to its end value.
    void Complete();
    void Kill();
    bool IsRunning() const { return tween_.IsActive(); }

private:
    TweenHandle tween_;
    std::function<void()> onUpdate_;
};

}  // namespace eh
