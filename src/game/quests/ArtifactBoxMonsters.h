#pragma once

#include <vector>

#include "game/quests/ArtifactBox.h"

namespace eh {

class Enemy;

// A box its guards stand around: it opens once every guard is dead or gone, and after that the
// guards no longer come back.
class ArtifactBoxMonsters : public ArtifactBox {
public:
    std::vector<Enemy*> Enemies;

    void OnEnable() override;
    void OnDisable() override;
    void LoadChest() override;
    void CompletedOpenChest() override;
    bool ConditionMet() const override;

    int DownGuards() const;
    static bool GuardDown(const Enemy& guard);

private:
    // Guards wake themselves as the game loads; those of an opened box go again once play starts.
    void SendGuardsAway();
    // A guard's death changes the box's condition, not the backpack: the panel hears of it at once.
    void ListenToGuards(bool on);
};

}  // namespace eh
