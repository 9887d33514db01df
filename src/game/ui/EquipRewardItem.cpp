/*
 * Provides a reusable icon cell that starts hidden, is taken and shown by Config, and is given
 * back by Reserve.
 */
#include "game/ui/EquipRewardItem.h"

#include "engine/runtime/Node.h"
#include "game/ui/UiWidgets.h"

namespace eh {

EquipRewardItem* EquipRewardItem::Create(Node& parent, float size) {
    Node* node = MakeWidget(parent, "EquipRewardItem", {0.0f, 0.5f}, {0.0f, 0.0f}, {size, size});
    auto* item = node->AddComponent<EquipRewardItem>();
    item->equipIcon = ResourceIconWidget::Make(*node, "Icon", size);
    node->SetActive(false);
    return item;
}

void EquipRewardItem::Config(const std::string& iconName) {
    IsBusy = true;
    // Only the name is stored here; equipIcon itself isn't touched.
    icon = iconName;
    GetNode().SetActive(true);
}

void EquipRewardItem::Reserve() {
    // The icon name stays until the next Config, so IsBusy tells whether it counts.
    IsBusy = false;
    GetNode().SetActive(false);
}

}  // namespace eh
