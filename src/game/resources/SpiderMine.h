#pragma once

#include <functional>

#include "game/resources/Mine.h"

namespace eh {

class Enemy;

// The body of a dead monster: mined like a mine, sinks away after 30 s if left, never grows back.
class SpiderMine : public Mine {
public:
    Enemy* enemy = nullptr;
    // The monster code installs these: whether the monster is dead, and returning it to its pool.
    static inline std::function<bool(Enemy*)> enemyIsDead;
    static inline std::function<void(Enemy*)> reserveEnemy;

    void Config();
    void StartDelayToReserve();

    void OnEnable() override;

protected:
    void OnDestructed() override;

private:
    Routine DelayToReserve();
    void Reserve();
    RoutineHandle wait_;
};

}  // namespace eh
