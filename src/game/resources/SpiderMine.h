#pragma once

#include <functional>

#include "game/resources/Mine.h"

namespace eh {

class IEnemy;

// The body of a dead monster: mined like a mine, sinks away after 30 s if left, never grows back.
class SpiderMine : public Mine {
public:
    // The monster this body belongs to, and how it goes back to its pool (the monster installs both).
    IEnemy* enemy = nullptr;
    std::function<void()> reserveEnemy;

    // Cancels the wait (the monster is back in play).
    void Config();
    void StartDelayToReserve();

    void Awake() override;
    void OnEnable() override;

protected:
    void OnDestructed() override;

private:
    Routine DelayToReserve();
    bool EnemyDead() const;
    void Reserve();
    RoutineHandle wait_;
};

}  // namespace eh
