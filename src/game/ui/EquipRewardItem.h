#pragma once

#include <string>

#include "engine/runtime/Component.h"
#include "game/ui/ResourceIcons.h"

namespace eh {

// One equipment icon of a building panel's reward list.
class EquipRewardItem : public Component {
public:
    bool IsBusy = false;
    ResourceIconWidget equipIcon;
    std::string icon;  // the icon name shown

    static EquipRewardItem* Create(Node& parent, float size);

    void Config(const std::string& iconName);
    void Reserve();
};

}  // namespace eh
