#pragma once

#include "game/resources/Mine.h"

namespace eh {

class Enemy;

// The body of a dead monster: mined like a mine, sinks away after 30 s if left, never grows back.
class SpiderMine : public Mine {
public:
    // The monster this body belongs to; none until monsters exist.
    Enemy* enemy = nullptr;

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
