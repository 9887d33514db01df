#pragma once

#include "game/contracts/HeroStats.h"

namespace eh {

class SpiderMine;

// A monster's health. Its body's mine stays hidden while it lives and is shown, whole, when it dies.
class EnemyStats : public HeroStats {
public:
    Node* spiderMineContainer = nullptr;
    SpiderMine* spiderMine = nullptr;

    void Awake() override;
    void Dead() override;
    void Config() override;

private:
    void ShowMine(bool show);
};

}  // namespace eh
