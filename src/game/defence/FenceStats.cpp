/*
 * Ties a section's health to its Fence: maximum health comes from the WallsHealth balance, and
 * damage that empties it breaks the section and saves the gates.
 */
#include "game/defence/FenceStats.h"

#include "game/config/GameStorage.h"
#include "game/core/DependencyContainer.h"
#include "game/core/GamePanelControllerEvents.h"
#include "game/defence/Fence.h"

namespace eh {

void FenceStats::Config() {
    if (GameStorageSO)
        MaxHealth = static_cast<int>(GameStorageSO->GameParameters().BuildBalances.GetCurrencyPropertyValue(
            PlayerPropertyType::WallsHealth));
    // The base setup runs last so that it finds the new MaxHealth.
    HeroStats::Config();
}

void FenceStats::SetHealth(int health) {
    HeroStats::SetHealth(health);
    if (fence) fence->SetNeedsResources();
}

void FenceStats::Damage(int count, IEnemy* damager) {
    HeroStats::Damage(count, damager);
    if (fence) ++fence->bitesTaken;
    // Destructed keeps further bites from breaking the section twice.
    if (fence && Health <= 0 && !fence->Destructed) {
        ++fence->timesBroken;
        fence->OnDestructed();
        fence->SaveGates();
    }
    if (fence) fence->SetNeedsResources();
    // The flag is shared through the container, so one bitten section silences the warning for the
    // others too.
    if (dependencyContainerSO && !dependencyContainerSO->ShowedDangerousWalls) {
        GamePanelControllerEvents::ShowBaseAttackAction.Raise();
        dependencyContainerSO->ShowedDangerousWalls = true;
    }
}

}  // namespace eh
