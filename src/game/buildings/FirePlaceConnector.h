#pragma once

#include "engine/runtime/Component.h"
#include "game/core/Enums.h"

namespace eh {

class DependencyContainer;
class IMine;

// Puts its fireplace into the location's fireplace registry, under the storage area it belongs to,
// once the player record is loaded.
class FirePlaceConnector : public Component {
public:
    DependencyContainer* dependencyContainerSO = nullptr;
    StorageType ParentStorage = StorageType::None;
    IMine* Fireplace = nullptr;

    void OnEnable() override;
    void OnDisable() override;
    void Connect();
};

}  // namespace eh
