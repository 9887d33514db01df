/*
 * Keeps the hero's Health in step with the player record. Config loads the stored value last, over
 * whatever the base class set up, while AddHealth and Damage let the base class change Health
 * first and then write it back. That write happens only while InGame holds and a record exists;
 * otherwise the change stays in this object.
 */
#include "game/hero/PlayerStats.h"

#include "engine/runtime/Node.h"
#include "game/core/DependencyContainer.h"
#include "game/hero/PlayerController.h"
#include "game/save/PlayerStorage.h"

namespace eh {

bool PlayerStats::InGame() const {
    return dependencyContainerSO && dependencyContainerSO->InGame;
}

void PlayerStats::StoreHealth() const {
    if (InGame() && PlayerStorageSO && PlayerStorageSO->concretePlayerData)
        PlayerStorageSO->concretePlayerData->CurrencyHealth = Health;
}

void PlayerStats::Config() {
    MaxHealth = GetMaxPlayerHealth();
    HeroStats::Config();
    // Taken as stored: a record written by an older game may hold more than today's maximum.
    if (PlayerStorageSO && PlayerStorageSO->concretePlayerData)
        Health = PlayerStorageSO->concretePlayerData->CurrencyHealth;
    RefreshBar();
    ShowHealthBar();
}

void PlayerStats::RefreshMaxHealth() {
    MaxHealth = GetMaxPlayerHealth();
    if (Health > MaxHealth) Health = MaxHealth;
    RefreshBar();
}

void PlayerStats::AddHealth(int count) {
    // The function behind maxPlayerHealth may answer differently between calls, so the maximum is
    // read again before the base class adds.
    MaxHealth = GetMaxPlayerHealth();
    HeroStats::AddHealth(count);
    StoreHealth();
}

void PlayerStats::Damage(int count, IEnemy* damager) {
    if (damager) ++bitesTaken;
    HeroStats::Damage(count, damager);
    StoreHealth();
}

void PlayerStats::Dead() {
    HeroStats::Dead();
    ++deaths;
    if (playerController) playerController->OnDeath();
}

void PlayerStats::DamagePushFrom(const glm::vec3& fromPos) {
    if (!playerController || !node()) return;
    const glm::vec3 away = fromPos - GetNode().Position();
    const float length = glm::length(away);
    // With the hero exactly at fromPos the length is zero and dividing by it would give NaN, so
    // Push gets a zero vector.
    playerController->Push(length > 1e-6f ? away / length : glm::vec3(0.0f));
}

}  // namespace eh
