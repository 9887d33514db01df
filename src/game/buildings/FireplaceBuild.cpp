#include "game/buildings/FireplaceBuild.h"

#include <charconv>

#include "game/buildings/StatusBarBuild.h"
#include "game/config/GameStorage.h"
#include "game/contracts/IMine.h"
#include "game/contracts/RewardContainer.h"
#include "game/core/DependencyContainer.h"
#include "game/world/LocationZones.h"

namespace eh {

namespace {

// The shortest text that reads back as the same number: 5, 2.5, 0.25.
std::string DecimalText(float value) {
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

}  // namespace

void FireplaceBuild::LevelUp(int level) {
    Build::LevelUp(level);
    LocationZones* location = DependencyContainerSO ? DependencyContainerSO->CurrencyWorld : nullptr;
    if (!location) return;
    for (IMine* fireplace : location->FireplaceBuilds.GetFireplaces())
        if (fireplace && fireplace->MineBuild && fireplace->MineBuild != this)
            fireplace->MineBuild->LoadBuild();
}

void FireplaceBuild::BodyUpgraded() {
    if (!StatusBarBuild) return;
    const GameStorage* config = gameStorageSO ? gameStorageSO : GameStorageSO;
    if (RewardContainer* first = StatusBarBuild->FirstRewardContainer) {
        float gain = 0.0f;
        if (config) {
            const BuildBalances& balance = config->GameParameters().BuildBalances;
            gain = balance.GetNextPropertyValue(BuildType, PlayerPropertyType::HealthPerTime) -
                   balance.GetCurrencyPropertyValue(PlayerPropertyType::HealthPerTime);
        }
        first->Config("", "恢复", "+" + DecimalText(gain));
        first->Show(true);
    }
    if (RewardContainer* second = StatusBarBuild->SecondRewardContainer) second->Show(false);
}

}  // namespace eh
