#pragma once

#include <glm/glm.hpp>

#include "game/contracts/ItemResource.h"

namespace eh {

class PlayerStorage;

// A building panel's line: what the hero carries against the price, coloured by whether it is enough.
class ItemResourceBuild : public ItemResource {
public:
    PlayerStorage* playerStorageSO = nullptr;
    glm::vec4 colorCanBuild{0.55f, 1.0f, 0.35f, 1.0f};
    glm::vec4 colorCanNotBuild{1.0f, 0.35f, 0.3f, 1.0f};
    glm::vec4 textColor{1.0f};

    void Config(const InventoryResourceBuild& item) override;
};

}  // namespace eh
