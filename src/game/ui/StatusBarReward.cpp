/*
 * Lays out rewards from the two lists handed to Config: property rows stacked downwards and
 * equipment icons running to the right. Both halves work alike: they call Reserve on the whole
 * pool, then take an idle widget per entry, fill it and place it by its index. FreeItem and
 * FreeEquip create a widget when no pooled one is idle. Nothing here sets IsBusy, so handing out
 * distinct widgets rests on the widgets' own Reserve and Config.
 */
#include "game/ui/StatusBarReward.h"

#include "engine/runtime/Node.h"
#include "engine/ui/RectTransform.h"
#include "game/config/PlayerProperties.h"
#include "game/save/PlayerStorage.h"
#include "game/ui/EquipRewardItem.h"
#include "game/ui/RewardBarItem.h"

namespace eh {

bool StatusBarReward::Shown() const {
    return GetNode().ActiveSelf();
}

void StatusBarReward::Config(const std::vector<BuildRewardProperty>& properties,
                             const std::vector<EquipType>& equipProperties) {
    // With no properties the rows are left as they were; the next non-empty call releases them
    // before reuse.
    GetNode().SetActive(!properties.empty());
    if (!properties.empty()) ConfigRows(properties);
    ConfigEquipment(equipProperties);
}

void StatusBarReward::ConfigRows(const std::vector<BuildRewardProperty>& properties) {
    for (RewardBarItem* item : items)
        item->Reserve();
    int row = 0;
    for (const BuildRewardProperty& property : properties) {
        RewardBarItem* item = FreeItem();
        item->Config(property);
        item->propertyImage.Apply(LookOfIconName(item->propertyIcon));
        // Counted from zero, so at the default height of 40 the third row sits at -80.
        if (auto* rect = item->GetNode().GetComponent<RectTransform>())
            rect->anchoredPosition.y = -static_cast<float>(row++) * rowHeight;
    }
    if (auto* rect = GetNode().GetComponent<RectTransform>()) rect->sizeDelta.y = ListHeight(row);
}

// The rows, the margins and, below them, room for the equipment row when there is one.
float StatusBarReward::ListHeight(int rows) const {
    // Three rows of 40 give 140, or 190 once equipContainer is set; the extra room does not depend
    // on how many icons it holds.
    return static_cast<float>(rows) * rowHeight + 20.0f + (equipContainer ? rowHeight + 10.0f : 0.0f);
}

// Configured even while the list is hidden for want of rows.
void StatusBarReward::ConfigEquipment(const std::vector<EquipType>& equipProperties) {
    for (EquipRewardItem* icon : itemsEquip)
        icon->Reserve();
    if (equipContainer) equipContainer->SetActive(!equipProperties.empty());
    const PlayerProperties* catalogue = playerStorageSO ? playerStorageSO->PlayerProperties : nullptr;
    int column = 0;
    for (EquipType type : equipProperties) {
        EquipRewardItem* icon = FreeEquip();
        // A type without a catalogue entry still takes a slot, with an empty icon name.
        const PlayerEquipProperty* equip = catalogue ? catalogue->GetPlayerEquipProperty(type) : nullptr;
        icon->Config(equip ? equip->Icon : std::string());
        icon->equipIcon.Apply(LookOfIconName(icon->icon));
        if (auto* rect = icon->GetNode().GetComponent<RectTransform>())
            rect->anchoredPosition.x = static_cast<float>(column++) * (rowHeight + 6.0f);
    }
}

RewardBarItem* StatusBarReward::FreeItem() {
    for (RewardBarItem* item : items)
        if (!item->IsBusy) return item;
    Node& parent = contentContainer ? *contentContainer : GetNode();
    RewardBarItem* item = RewardBarItem::Create(parent, rowWidth, rowHeight);
    item->playerStorageSO = playerStorageSO;
    items.push_back(item);
    return item;
}

EquipRewardItem* StatusBarReward::FreeEquip() {
    for (EquipRewardItem* icon : itemsEquip)
        if (!icon->IsBusy) return icon;
    Node& parent = equipContainer ? *equipContainer : GetNode();
    EquipRewardItem* icon = EquipRewardItem::Create(parent, rowHeight);
    itemsEquip.push_back(icon);
    return icon;
}

ResourceIconLook StatusBarReward::LookOfIconName(const std::string& icon) const {
    return iconLook ? iconLook(icon) : LookOfIcon(nullptr, icon);
}

}  // namespace eh
