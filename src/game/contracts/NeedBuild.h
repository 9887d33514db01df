#pragma once

#include <functional>
#include <string>

#include <glm/glm.hpp>

#include "engine/runtime/Component.h"
#include "game/core/Enums.h"

namespace eh {

class PlayerStorage;
class DependencyContainer;
class GameStorage;
class BuildsStorage;

// A building-level requirement that holds a zone's (or stand's) payments back.
class NeedBuild : public Component {
public:
    bool LockBuild = false;
    eh::BuildType BuildType = eh::BuildType::None;
    int NeedLevel = 1;
    PlayerStorage* playerStorageSO = nullptr;
    DependencyContainer* dependencyContainerSO = nullptr;
    GameStorage* gameStorageSO = nullptr;
    BuildsStorage* buildsStorageSO = nullptr;

    // True while the required building is below NeedLevel; then shows the warning above itself.
    bool IsLocked() const;
    std::string WarningText() const;
};

}  // namespace eh
