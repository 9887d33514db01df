#pragma once

#include <functional>

namespace eh {

// Runs the coin counter from one value to another over a short time. Not saved, not copied: a
// copied or assigned player record keeps its own tween, and destroying the record stops it.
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
    bool IsRunning() const;

private:
    void Step(float elapsed);

    int* coins_ = nullptr;
    int from_ = 0;
    int target_ = 0;
    std::function<void()> onUpdate_;
    int handle_ = 0;  // the engine tween driving Step; 0 when idle
};

}  // namespace eh
