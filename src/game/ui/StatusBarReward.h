#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/runtime/Component.h"
#include "game/config/BuildRewardProperty.h"
#include "game/core/Enums.h"
#include "game/ui/ResourceIcons.h"

namespace eh {

class EquipRewardItem;
class PlayerStorage;
class RewardBarItem;

// A building panel's reward list: one row per property the next level improves, and a row of the
// equipment it brings. Rows and icons are pooled; the pools only grow.
class StatusBarReward : public Component {
public:
    PlayerStorage* playerStorageSO = nullptr;
    Node* contentContainer = nullptr;
    Node* equipContainer = nullptr;
    std::vector<RewardBarItem*> items;
    std::vector<EquipRewardItem*> itemsEquip;
    float rowWidth = 300.0f;
    float rowHeight = 40.0f;
    // How an icon name is drawn; by default as the resource catalogue would.
    std::function<ResourceIconLook(const std::string&)> iconLook;

    void Config(const std::vector<BuildRewardProperty>& properties,
                const std::vector<EquipType>& equipProperties);
    bool Shown() const;

private:
    void ConfigRows(const std::vector<BuildRewardProperty>& properties);
    void ConfigEquipment(const std::vector<EquipType>& equipProperties);
    float ListHeight(int rows) const;
    RewardBarItem* FreeItem();
    EquipRewardItem* FreeEquip();
    ResourceIconLook LookOfIconName(const std::string& icon) const;
};

}  // namespace eh
