#pragma once

#include "game/hero/EnemiesDetector.h"

namespace eh {

class Attacker;

// Feeds the living monsters in its volume into an attacker's list.
class PlayerEnemiesDetector : public EnemiesDetector {
public:
    Attacker* attacker = nullptr;

protected:
    void OnEnemyDetected(IEnemy* enemy) override;
};

}  // namespace eh
