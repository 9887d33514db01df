/*
 * Fills a reusable resource line from a price entry and puts it away again. IsBusy marks the line
 * as taken, and each change moves the revision on.
 */
#include "game/contracts/ItemResource.h"

#include <cstdio>

#include "engine/runtime/Node.h"
#include "game/config/ResourcesStorage.h"

namespace eh {

std::string FormatNumber(float value) {
    char text[32];
    // %g keeps six significant digits: 26.0 prints as 26, but 1234567 as 1.23457e+06.
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

void ItemResource::Show(const InventoryResourceBuild& item) {
    ++revision_;
    IsBusy = true;
    GetNode().SetActive(true);
    ResourceType = item.ResourceType;
    const Resource* resource =
        resourcesStorageSO ? resourcesStorageSO->Resources.GetResource(item.ResourceType) : nullptr;
    // An unknown resource clears the icon, so a reused line can't keep its former one.
    resourceImage = resource ? resource->Icon : std::string();
}

void ItemResource::Config(const InventoryResourceBuild& item) {
    Show(item);
    // With 3 of 10 collected and a font size of 52, this gives "3<size=26>/10</size>".
    countText = std::to_string(item.CollectedCount) + "<size=" + FormatNumber(countFontSize * 0.5f) + ">/" +
                std::to_string(item.Count) + "</size>";
}

void ItemResource::Reserve() {
    ++revision_;
    IsBusy = false;
    GetNode().SetActive(false);
}

}  // namespace eh
