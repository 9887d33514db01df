#pragma once

// PlayerStats: the hero's health, kept in the player record, with respawn on death.
// (Started with what the hero controller needs; the combat code fills in the rest.)

#include <functional>

#include "engine/runtime/Component.h"

namespace eh {

class PlayerController;
class PlayerStorage;

class PlayerStats : public Component {
public:
    PlayerStorage* PlayerStorageSO = nullptr;
    PlayerController* playerController = nullptr;
    // Whole part of the Health property; the hero controller installs it.
    std::function<int()> maxPlayerHealth;

    int MaxHealth = 100;
    int Health = 100;
    bool IsDead = false;

    int GetHealth() const { return Health; }
    int GetMaxPlayerHealth() const { return maxPlayerHealth ? maxPlayerHealth() : MaxHealth; }
    void Config();
    void SetHealth(int health);
    void AddHealth(int count);
    void Damage(int count);
    void Dead();
};

}  // namespace eh
