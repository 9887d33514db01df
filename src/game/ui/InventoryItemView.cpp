#include "game/ui/InventoryItemView.h"

#include "engine/runtime/Node.h"
#include "engine/ui/Text.h"
#include "game/ui/UiWidgets.h"

namespace eh {

std::string InventoryItemView::FormatCount(int count) const {
    std::string text = countFormat;
    const std::size_t at = text.find("{0}");
    if (at != std::string::npos) text.replace(at, 3, std::to_string(count));
    return text;
}

void InventoryItemView::Config(const InventoryItem& item) {
    if (item.Count != currencyCount) {
        currencyCount = item.Count;
        if (countText) SetText(*countText, FormatCount(item.Count));
    }
    iconImage.Apply(LookOf(resourcesStorageSO, ResourceType));
    if (!GetNode().ActiveSelf()) GetNode().SetActive(true);
}

void InventoryItemView::Hide() {
    if (GetNode().ActiveSelf()) GetNode().SetActive(false);
}

bool InventoryItemView::Shown() const {
    return GetNode().ActiveSelf();
}

}  // namespace eh
