#include "game/hero/PlayerStats.h"

#include <algorithm>

#include "game/hero/PlayerController.h"
#include "game/save/PlayerStorage.h"

namespace eh {

void PlayerStats::Config() {
    MaxHealth = GetMaxPlayerHealth();
    IsDead = false;
    SetHealth(MaxHealth);
    if (PlayerStorageSO && PlayerStorageSO->concretePlayerData)
        Health = PlayerStorageSO->concretePlayerData->CurrencyHealth;
}

void PlayerStats::SetHealth(int health) {
    Health = std::min(health, MaxHealth);
}

void PlayerStats::AddHealth(int count) {
    MaxHealth = GetMaxPlayerHealth();
    Health = std::min(Health + count, MaxHealth);
    if (PlayerStorageSO && PlayerStorageSO->concretePlayerData)
        PlayerStorageSO->concretePlayerData->CurrencyHealth = Health;
}

void PlayerStats::Damage(int count) {
    Health -= count;
    if (PlayerStorageSO && PlayerStorageSO->concretePlayerData)
        PlayerStorageSO->concretePlayerData->CurrencyHealth = std::max(0, Health);
    if (Health <= 0) {
        Health = 0;
        Dead();
    }
}

void PlayerStats::Dead() {
    Health = 0;
    IsDead = true;
    if (playerController) playerController->OnDeath();
}

}  // namespace eh
