#pragma once

#include <vector>

#include "game/core/InventoryItem.h"

namespace eh {

// The game parameters the save store works with, copied from the configuration at start-up.
struct PlayerStorageSettings {
    int SessionDurationDay = 60;     // seconds of a day
    int reRateUsDelta = 600;         // seconds before the first rating prompt
    int secondReRateUsDelta = 3600;  // seconds before the second and third
    std::vector<InventoryItem> RewardForCompliteTutorial;
};

}  // namespace eh
