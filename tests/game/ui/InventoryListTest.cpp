/*
 * Tests the backpack list against a small catalogue and a hand-made player record. The list
 * creates its entries from the catalogue once and then, at each tick, shows those whose resource
 * is carried, so a test changes the inventory, ticks and reads ShownEntries. The marker for
 * arriving and leaving resources works apart from this: it is started by an action and moved by
 * tweens.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/runtime/Node.h"
#include "engine/runtime/Scene.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/config/ResourcesStorage.h"
#include "game/core/AssetWiring.h"
#include "game/save/PlayerStorage.h"
#include "game/ui/InventoryItemView.h"
#include "game/ui/InventoryList.h"
#include "support/SceneTicks.h"

namespace eh::test {
namespace {

class InventoryListTest : public ::testing::Test {
protected:
    void SetUp() override {
        // This is the catalogue order that the shown entries must keep: rock, wood, crystal, ore.
        // It has to be filled before CreateEntries is called.
        for (ResourceType type :
             {ResourceType::Rock, ResourceType::Wood, ResourceType::Crystal, ResourceType::Ore})
            catalogue.Resources.resources.push_back(Resource{type, "icon", "", {1, 1, 1, 1}, {}});
        storage.concretePlayerData = std::make_unique<PlayerData>();
        list = AddWired<InventoryList>(*scene.CreateNode("Backpack"), assets);
        list->CreateEntries();
    }
    PlayerInventory& Backpack() { return storage.concretePlayerData->playerInventory; }
    std::vector<ResourceType> ShownTypes() const {
        std::vector<ResourceType> types;
        for (InventoryItemView* entry : list->ShownEntries())
            types.push_back(entry->ResourceType);
        return types;
    }

    ResourcesStorage catalogue;
    PlayerStorage storage;
    SharedAssets assets{.playerStorage = &storage, .resourcesStorage = &catalogue};
    Scene scene;
    InventoryList* list = nullptr;
};

TEST_F(InventoryListTest, ListsExactlyTheCarriedResourcesInCatalogueOrder) {
    // Added in another order than the catalogue's, so a list sorted by arrival would fail. Rock
    // ends at 2 - 2 = 0 and drops out, which leaves wood before ore.
    Backpack().AddResource(ResourceType::Ore, 3);
    Backpack().AddResource(ResourceType::Rock, 2);
    Backpack().AddResource(ResourceType::Wood, 5);
    Backpack().DropResource(ResourceType::Rock, 2);  // carried once, none left
    scene.Tick(1.0f / 60.0f);
    EXPECT_EQ(ShownTypes(), (std::vector<ResourceType>{ResourceType::Wood, ResourceType::Ore}));

    const auto shown = list->ShownEntries();
    EXPECT_EQ(shown[0]->countText->text, "<size=40>x</size>5");
    EXPECT_EQ(shown[1]->countText->text, "<size=40>x</size>3");
    const float firstY = shown[0]->GetNode().GetComponent<RectTransform>()->anchoredPosition.y;
    const float secondY = shown[1]->GetNode().GetComponent<RectTransform>()->anchoredPosition.y;
    EXPECT_EQ(firstY, 0.0f) << "the first shown entry is at the top, whatever is hidden before it";
    // Positions grow upwards, so an entry further down has a smaller y.
    EXPECT_LT(secondY, firstY);
}

TEST_F(InventoryListTest, FollowsTheBackpackFromFrameToFrame) {
    Backpack().AddResource(ResourceType::Crystal, 1);
    scene.Tick(1.0f / 60.0f);
    EXPECT_EQ(ShownTypes(), std::vector<ResourceType>{ResourceType::Crystal});
    Backpack().AddResource(ResourceType::Rock, 4);
    // Both changes fall between two ticks, so a single tick must hide one entry and show the
    // other.
    Backpack().DropResource(ResourceType::Crystal, 1);
    scene.Tick(1.0f / 60.0f);
    EXPECT_EQ(ShownTypes(), std::vector<ResourceType>{ResourceType::Rock});
    EXPECT_EQ(list->ShownEntries()[0]->countText->text, "<size=40>x</size>4");
}

TEST_F(InventoryListTest, ShowsNothingWithoutAPlayerRecord) {
    Backpack().AddResource(ResourceType::Wood, 5);
    scene.Tick(1.0f / 60.0f);
    // The first tick put wood on the list, so the entry has to disappear and not merely fail to
    // appear. Backpack() reads through this record and must not be called after the reset.
    storage.concretePlayerData.reset();
    scene.Tick(1.0f / 60.0f);
    EXPECT_TRUE(ShownTypes().empty());
}

TEST_F(InventoryListTest, MarksResourcesArrivingAndLeavingOverTheirEntry) {
    // Local to this test, because only the marker needs animating, and destroyed before the
    // fixture's scene.
    Tweens tweens{scene};
    Backpack().AddResource(ResourceType::Wood, 5);
    scene.Tick(1.0f / 60.0f);
    InventoryItemView* wood = list->ShownEntries()[0];
    ASSERT_EQ(wood->ResourceType, ResourceType::Wood);
    // The marker is put away by scaling it to 0, so the scale tells whether it can be seen.
    EXPECT_EQ(wood->movementResourceContainer->LocalScale().x, 0.0f) << "no marker before anything moves";

    struct Case {
        // Zero gets a plus sign like the positive counts, while a negative count brings its own
        // minus.
        int count;
        const char* text;
    } cases[] = {{5, "+5"}, {-3, "-3"}, {0, "+0"}};
    for (const Case& c : cases) {
        InventoryList::ShowResourceMovementAction.Raise(ResourceType::Wood, c.count);
        EXPECT_EQ(wood->movementResourceText->text, c.text);
        TickFor(scene, 0.3f, 1.0f / 60.0f);
        EXPECT_NEAR(wood->movementResourceContainer->LocalScale().x, 1.0f, 1e-3f) << "grown in 0.3 s";
        // The fade may already have begun by a frame. At an even pace over 0.5 s one frame takes
        // about 0.033 off the alpha, which the tolerance of 0.05 allows.
        EXPECT_NEAR(wood->movementResourceText->color.a, 1.0f, 0.05f);
        // The 0.5 s fade with 0.05 s to spare, so each case ends with the marker put away and the
        // next one starts from there.
        TickFor(scene, 0.55f, 1.0f / 60.0f);
        EXPECT_NEAR(wood->movementResourceText->color.a, 0.0f, 1e-3f) << "faded in 0.5 s more";
        EXPECT_EQ(wood->movementResourceContainer->LocalScale().x, 0.0f) << "and put away";
    }
}

}  // namespace
}  // namespace eh::test
