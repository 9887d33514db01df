#pragma once

#include <vector>

#include "engine/runtime/Component.h"
#include "game/core/Enums.h"

namespace eh {

class GameStorage;
class Node;
class PlayerPropertyView;
class PlayerStorage;
class ResourcesStorage;
struct SharedAssets;

// The lobby's list of the hero's properties: health as the hero has it now, the others as the
// balance gives them at the current building levels.
class PlayerStatsMainPanel : public Component {
public:
    PlayerStorage* playerStorageSO = nullptr;
    GameStorage* gameStorageSO = nullptr;
    ResourcesStorage* resourcesStorageSO = nullptr;
    std::vector<PlayerPropertyType> playerPropertyTypes{
        PlayerPropertyType::Health, PlayerPropertyType::Attack, PlayerPropertyType::MineSpeed,
        PlayerPropertyType::CapacitySize};

    // Builds the list on `node` (its place in the lobby), one view per listed property.
    static PlayerStatsMainPanel* Create(Node& node, const SharedAssets& assets);

    void Load();
    const std::vector<PlayerPropertyView*>& Views() const { return views_; }

private:
    PlayerPropertyView* TakeView();
    float ValueOf(PlayerPropertyType type) const;

    std::vector<PlayerPropertyView*> views_;
};

}  // namespace eh
