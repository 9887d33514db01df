#pragma once

// PlayerStats: the hero's health, kept in the player record while a game is in play, with respawn
// at full health on death and a flinch when a monster bites.

#include <functional>

#include "game/contracts/HeroStats.h"

namespace eh {

class DependencyContainer;
class PlayerController;

class PlayerStats : public HeroStats {
public:
    DependencyContainer* dependencyContainerSO = nullptr;
    PlayerController* playerController = nullptr;
    // Whole part of the Health property; the hero controller installs it.
    std::function<int()> maxPlayerHealth;

    // Counts of the run, for the run report: damage that came from a monster, and deaths.
    int bitesTaken = 0;
    int deaths = 0;

    int GetMaxPlayerHealth() const { return maxPlayerHealth ? maxPlayerHealth() : MaxHealth; }

    // Takes up the maximum of the current Health property, keeping the health the hero has.
    void RefreshMaxHealth();
    void Config() override;
    void AddHealth(int count) override;
    void Damage(int count, IEnemy* damager) override;
    void Dead() override;
    void DamagePushFrom(const glm::vec3& fromPos) override;

private:
    bool InGame() const;
    void StoreHealth() const;
};

}  // namespace eh
