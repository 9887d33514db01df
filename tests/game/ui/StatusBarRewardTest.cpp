/*
 * Feeds StatusBarReward lists of property changes and equipment and reads back the rows and icons
 * it shows. The list looks up icons and number formats in the property table that SetUp hangs on
 * the player storage. Rows and icons are pooled, so the helpers look at which items are active and
 * not at how many exist.
 */
#include <gtest/gtest.h>

#include "engine/runtime/Node.h"
#include "engine/runtime/Scene.h"
#include "engine/ui/Text.h"
#include "game/config/PlayerProperties.h"
#include "game/core/AssetWiring.h"
#include "game/save/PlayerStorage.h"
#include "game/ui/EquipRewardItem.h"
#include "game/ui/RewardBarItem.h"
#include "game/ui/StatusBarReward.h"

namespace eh::test {
namespace {

class StatusBarRewardTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Health carries false and CraftingSpeed true. The expected texts differ along the same
        // line: one decimal with a plus sign for Health, two decimals and an "s" for
        // CraftingSpeed.
        properties.playerProperties = {{PlayerPropertyType::Health, "icon_health", false},
                                       {PlayerPropertyType::CraftingSpeed, "icon_speed", true}};
        properties.playerEquipProperties = {{EquipType::Cloth, "icon_cloth"},
                                            {EquipType::Weapons, "icon_weapon"}};
        storage.PlayerProperties = &properties;
        Node* node = scene.CreateNode("RewardList");
        list = AddWired<StatusBarReward>(*node, assets);
        list->contentContainer = node->CreateChild("Content");
        list->equipContainer = node->CreateChild("Equip");
    }
    // Rows left over from a longer list stay in `items` but inactive, so they are skipped here.
    std::vector<const RewardBarItem*> ShownRows() const {
        std::vector<const RewardBarItem*> rows;
        for (const RewardBarItem* item : list->items)
            if (item->GetNode().ActiveSelf()) rows.push_back(item);
        return rows;
    }
    // Counts by each icon's own switch, not by its parents', so icons inside a hidden list still
    // count.
    int ShownIcons() const {
        int shown = 0;
        for (const EquipRewardItem* icon : list->itemsEquip)
            shown += icon->GetNode().ActiveSelf() ? 1 : 0;
        return shown;
    }

    Scene scene;
    PlayerProperties properties;
    PlayerStorage storage;
    SharedAssets assets{.playerStorage = &storage};
    StatusBarReward* list = nullptr;
};

TEST_F(StatusBarRewardTest, ARowShowsTheValueNowAndTheIncreaseInThePropertysFormat) {
    struct Case {
        PlayerPropertyType type;
        float now, next;
        const char* nowText;
        const char* nextText;
        const char* icon;
    } cases[] = {
        {PlayerPropertyType::Health, 120.0f, 15.0f, "120.0", "+15.0", "icon_health"},
        {PlayerPropertyType::Health, 0.5f, 0.0f, "0.5", "+0.0", "icon_health"},
        {PlayerPropertyType::CraftingSpeed, 4.0f, -0.5f, "4.00s", "-0.50s", "icon_speed"},
        {PlayerPropertyType::CraftingSpeed, 1.25f, 0.25f, "1.25s", "0.25s", "icon_speed"},
    };
    for (const Case& c : cases) {
        // The same list is configured again for each case, so one row must still be showing and
        // its texts must be replaced. An increase of 0 reads "+0.0", while 0.25 s reads "0.25s"
        // without a plus.
        list->Config({{c.type, c.now, c.next, false}}, {});
        ASSERT_EQ(ShownRows().size(), 1u);
        const RewardBarItem& row = *ShownRows()[0];
        EXPECT_EQ(row.currencyValueText->text, c.nowText);
        EXPECT_EQ(row.nextValueText->text, c.nextText);
        EXPECT_EQ(row.propertyIcon, c.icon);
        EXPECT_TRUE(row.IsBusy);
    }
}

TEST_F(StatusBarRewardTest, RowsAndIconsComeFromGrowingPoolsAndFollowEachConfig) {
    list->Config(
        {{PlayerPropertyType::Health, 1, 1, false}, {PlayerPropertyType::CraftingSpeed, 2, -1, true}},
        {EquipType::Cloth, EquipType::Weapons});
    EXPECT_TRUE(list->Shown());
    EXPECT_EQ(ShownRows().size(), 2u);
    EXPECT_EQ(ShownIcons(), 2);
    // Icons are filled in the order given: Cloth takes index 0, Weapons index 1.
    EXPECT_EQ(list->itemsEquip[1]->icon, "icon_weapon");

    // One row after two: the second goes inactive but stays in the pool, so `items` still holds 2.
    list->Config({{PlayerPropertyType::Health, 1, 1, false}}, {});
    EXPECT_EQ(ShownRows().size(), 1u);
    EXPECT_EQ(list->items.size(), 2u) << "the pool keeps what it made";
    EXPECT_EQ(ShownIcons(), 0);
    EXPECT_FALSE(list->equipContainer->ActiveSelf()) << "no equipment: no equipment row";
}

TEST_F(StatusBarRewardTest, AListWithoutPropertyRowsStaysHiddenEvenWithEquipment) {
    list->Config({}, {EquipType::Cloth});
    // Property rows alone decide whether the list is shown; one piece of equipment does not bring
    // it up.
    EXPECT_FALSE(list->Shown());
    EXPECT_EQ(ShownIcons(), 1) << "the icons are set up inside the hidden list";
    EXPECT_EQ(list->itemsEquip[0]->icon, "icon_cloth");
}

}  // namespace
}  // namespace eh::test
