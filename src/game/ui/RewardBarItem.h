#pragma once

#include <string>

#include "engine/runtime/Component.h"
#include "game/config/BuildRewardProperty.h"
#include "game/ui/ResourceIcons.h"

namespace eh {

class PlayerStorage;
class Text;

// One row of a building panel's reward list: the property's icon, its value now and what the next
// level adds.
class RewardBarItem : public Component {
public:
    PlayerStorage* playerStorageSO = nullptr;
    bool IsBusy = false;
    ResourceIconWidget propertyImage;
    std::string propertyIcon;  // the icon name of the property shown
    Text* currencyValueText = nullptr;
    Text* nextValueText = nullptr;

    // A row of that height under `parent`, hidden and free.
    static RewardBarItem* Create(Node& parent, float width, float height);

    void Config(const BuildRewardProperty& property);
    void Reserve();

    // "1.50s" for a duration, "1.5" otherwise.
    static std::string FormatValue(float value, bool isTime);
    // The increase: "+0.5", or a duration's change with its own sign ("-0.20s").
    static std::string FormatIncrease(float value, bool isTime);
};

}  // namespace eh
