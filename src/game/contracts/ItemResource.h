#pragma once

#include <cstdint>
#include <string>

#include "engine/runtime/Component.h"
#include "game/core/InventoryResourceBuild.h"

namespace eh {

class ResourcesStorage;

// One resource line of a status bar: collected against needed, the needed amount at half size.
class ItemResource : public Component {
public:
    ResourcesStorage* resourcesStorageSO = nullptr;
    bool IsBusy = false;
    float countFontSize = 52.0f;  // the needed amount is drawn at half this size
    std::string countText;
    std::string resourceImage;  // icon name from the catalogue
    eh::ResourceType ResourceType = eh::ResourceType::None;

    virtual void Config(const InventoryResourceBuild& item);
    void Reserve();
    // Moves on whenever the line is shown, filled in or put away; panels copy its texts only then.
    std::uint32_t Revision() const { return revision_; }

protected:
    void Show(const InventoryResourceBuild& item);

private:
    std::uint32_t revision_ = 1;
};

// Writes a number the way the default number format does: no trailing zeros.
std::string FormatNumber(float value);

}  // namespace eh
