#pragma once

#include "game/enemies/EnemyAnimationController.h"

namespace eh {

// The house monster's driver: its horse head falls off when it dies and is back, with a splash of
// blood, whenever it comes into play.
class EnemyHouseAnimationController : public EnemyAnimationController {
public:
    Node* headHorse = nullptr;
    Node* particleBlood = nullptr;  // activating it plays the blood effect

    void Death() override;
    void PrepareAnimationEnemy() override;
};

}  // namespace eh
