#pragma once

#include <algorithm>
#include <vector>

#include "game/core/Enums.h"

namespace eh {

class Node;

// One hand tool of the hero.
struct HeroToolSet {
    eh::HeroToolType HeroToolType = eh::HeroToolType::None;
    Node* Tool = nullptr;
    std::vector<Node*> LevelTools;  // one model per building level
    Node* Trail = nullptr;
    std::vector<ResourceType> ResourceTypes;
    float ProcentStartMine = 0.5f;  // fraction of the swing at which the hit lands

    bool Mines(ResourceType type) const {
        return std::find(ResourceTypes.begin(), ResourceTypes.end(), type) != ResourceTypes.end();
    }
};

}  // namespace eh
