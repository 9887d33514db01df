#pragma once

#include <string>

#include "engine/runtime/Component.h"
#include "game/core/Enums.h"

namespace eh {

class BuildsStorage;

// The name label of a building.
class BuildZone : public Component {
public:
    BuildsStorage* buildsStorageSO = nullptr;
    eh::BuildType buildType = eh::BuildType::None;
    std::string buildNameText;

    void Awake() override;
};

}  // namespace eh
