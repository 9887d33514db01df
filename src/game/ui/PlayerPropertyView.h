#pragma once

#include <string>

#include "engine/runtime/Component.h"
#include "game/ui/ResourceIcons.h"

namespace eh {

class Node;
class ResourcesStorage;
class Text;
struct PlayerProperty;

// One line of the lobby's stat list: the property's icon, its name and its value.
class PlayerPropertyView : public Component {
public:
    bool IsBusy = false;
    ResourceIconWidget propertyIcon;
    Text* propertyNameText = nullptr;
    Text* propertyValueText = nullptr;

    static PlayerPropertyView* Create(Node& parent, int index);
    // "0.0s" for durations, "0" for the others.
    static std::string FormatValue(float value, bool isTime);

    void Config(const ResourcesStorage* catalogue, const PlayerProperty& property, float value);
    void Release();
};

}  // namespace eh
