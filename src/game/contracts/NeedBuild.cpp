/*
 * Compares a building's saved level in the current world with NeedLevel and, when it falls short,
 * raises a floating warning above the node.
 */
#include "game/contracts/NeedBuild.h"

#include "engine/runtime/Node.h"
#include "game/config/BuildsStorage.h"
#include "game/config/GameStorage.h"
#include "game/core/DependencyContainer.h"
#include "game/core/HitPointControllerEvents.h"
#include "game/save/PlayerStorage.h"

namespace eh {

std::string NeedBuild::WarningText() const {
    const std::string name = buildsStorageSO ? buildsStorageSO->GetBuildName(BuildType) : std::string();
    return "升级 " + name + " 需要等级" + std::to_string(NeedLevel);
}

// More than a query: every call that finds the lock closed raises the warning again, so polling it
// each frame would repeat the popup.
bool NeedBuild::IsLocked() const {
    if (!LockBuild) return false;
    // Without save data the level stays 0, which keeps any NeedLevel of 1 or more locked.
    int level = 0;
    if (playerStorageSO && playerStorageSO->concretePlayerData) {
        const WorldType world = playerStorageSO->concretePlayerData->ConcreteWorld;
        level =
            playerStorageSO->concretePlayerData->GetCurrencyWorld(world).WorldBuilds.GetBuildLevel(BuildType);
    }
    if (level >= NeedLevel) return false;
    const glm::vec4 colour =
        gameStorageSO ? gameStorageSO->GameParameters().ColorWarrningNeedBuild : glm::vec4(1, 0.35f, 0.3f, 1);
    HitPointControllerEvents::PlayHitPointStringAction.Raise(
        GetNode().Position() + glm::vec3(0.0f, 2.0f, 0.0f), WarningText(), colour, std::string());
    return true;
}

}  // namespace eh
