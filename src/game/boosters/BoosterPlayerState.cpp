/*
 * Reads the live state on each call and keeps no copy, so a record, location or hero that appears
 * later counts at once. A missing link in the chain gives a neutral answer: no free booster, no
 * tutorial, full health.
 */
#include "game/boosters/BoosterPlayerState.h"

#include "game/core/DependencyContainer.h"
#include "game/hero/PlayerController.h"
#include "game/hero/PlayerStats.h"
#include "game/save/PlayerStorage.h"
#include "game/world/LocationZones.h"

namespace eh {

bool BoosterPlayerState::PickUpFreeBooster() const {
    return storage_ && storage_->concretePlayerData && storage_->concretePlayerData->PickUpFreeBooster;
}

bool BoosterPlayerState::InTutorialLocation() const {
    const LocationZones* location = registry_ ? registry_->CurrencyWorld : nullptr;
    return location && location->WorldType == WorldType::Tutorial;
}

float BoosterPlayerState::HeroHealthFraction() const {
    const PlayerController* hero = registry_ ? registry_->PlayerController : nullptr;
    const PlayerStats* stats = hero ? hero->playerStats : nullptr;
    // A maximum of 0 would divide by zero; otherwise 30 of 120 gives 0.25.
    if (!stats || stats->MaxHealth <= 0) return 1.0f;
    return static_cast<float>(stats->Health) / static_cast<float>(stats->MaxHealth);
}

}  // namespace eh
