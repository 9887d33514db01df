/*
 * Checks the crafting rules of a workbench by counting pieces and products while time runs in 0.02
 * s steps. Pieces enter through AddResource, turn into products at the crafting pace, travel to
 * the output stack and leave through TakeCrafted. The saved record in WorldWorkbenches is checked
 * alongside the visible stacks, because the two differ while a product is in flight. The stacks
 * are plain counters, so no authored models are needed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/buildings/CampFixture.h"
#include "game/buildings/NeedsMaterialViewer.h"
#include "game/buildings/Workbench.h"
#include "game/config/GameData.h"
#include "game/core/ResourcePoolControllerEvents.h"
#include "game/support/CountedResourceStack.h"
#include "game/save/PlayerInventory.h"

namespace eh::test {
namespace {

// A balk machine with a 2 s crafting time, built at level 1.
class WorkbenchTest : public CampTest {
protected:
    void SetUp() override {
        CampTest::SetUp();
        // This base value is the 2 s crafting time that the timings in the tests below are worked
        // out from.
        config.GameParameters().baseValueProperties.push_back(
            BaseValueProperty{PlayerPropertyType::CraftingSpeed, 2.0f, AnimationCurve()});
        SetPrices(BuildType::Workbench_Wood, {Cost({{ResourceType::Wood, 10}}), Cost({})});
        // The record must say level 1 before LoadBuild reads it, or the host would not come up
        // built.
        World().WorldBuilds.UpdateBuildLevel(BuildType::Workbench_Wood, 1);
        host = MakeBuild(BuildType::Workbench_Wood, {20, 0, 0});
        host->LoadBuild();
        Node* node = scene.CreateNode("Workbench");
        workbench = AddWired<Workbench>(*node, assets);
        workbench->Build = host;
        workbench->MaxCapacity = 20;
        workbench->MaxCapacityStorage = 50;
        workbench->ResourceStorage = &input;
        workbench->CraftedResourceStorage = &output;
        workbench->NeedsMaterialViewer = AddWired<NeedsMaterialViewer>(*node->CreateChild("Sign"), assets);
        workbench->PointCraftedResource = node->CreateChild("Out");
        workbench->collectByTouch = false;
        // Forty units from the building, so that the hero does not take part by standing near it.
        hero->SetPosition({-20, 0, 0});
    }
    // A second workbench of that type on the same host, reading its recipe from `catalogue`.
    Workbench* MakeWorkbench(WorkbenchType type, ResourceType product, ResourcesStorage& catalogue) {
        // Set before AddWired, which wires the new component from these assets. The change stays
        // in place after the call.
        assets.resourcesStorage = &catalogue;
        Node* node = scene.CreateNode(std::string(ToString(type)));
        auto* made = AddWired<Workbench>(*node, assets);
        made->WorkbenchType = type;
        made->BuildResource = product;
        made->Build = host;
        made->MaxCapacity = 20;
        // Both stacks are components in the workbench's own node tree, so each machine has
        // separate piles and they do not mix with the fixture's input and output.
        made->ResourceStorage = &node->AddComponent<CountedResourceStackHolder>()->stack;
        made->CraftedResourceStorage =
            &node->CreateChild("Out")->AddComponent<CountedResourceStackHolder>()->stack;
        made->collectByTouch = false;
        // Comes last because the recipe depends on the type and product set above.
        made->RefreshData();
        return made;
    }

    Build* host = nullptr;
    Workbench* workbench = nullptr;
    CountedResourceStack input, output;
};

// Resources that take a while to fly, as the resource pool's do in play.
class SlowFlights {
public:
    // Answers each move request by calling its arrival callback after the given delay, so nothing
    // lands until the test runs time. Both lambdas copy what they need, since they are called long
    // after the constructor or the request has returned.
    explicit SlowFlights(float seconds) {
        ResourcePoolControllerEvents::PlayResourceMoveDirectionAction.Add(
            this,
            [seconds](glm::vec3, Node*, ResourceType, ResourcePoolControllerEvents::Callback arrive, bool) {
                Tweens::DelayedCall(seconds, [arrive] {
                    if (arrive) arrive();
                });
            });
    }
    // The object's address is the key of the handler, so the handler must go when the object does.
    ~SlowFlights() { ResourcePoolControllerEvents::PlayResourceMoveDirectionAction.Remove(this); }
};

// One product takes 2.5 s: the 2 s of crafting and 0.5 s around it. The ninth is done at 22.5 s
// and the tenth at 25 s, so 24.8 s must show nine and 25.2 s ten.
TEST_F(WorkbenchTest, TenPiecesMakeTenProductsInTwentyFiveSeconds) {
    EXPECT_FLOAT_EQ(workbench->CraftingTime(), 2.0f);
    workbench->AddResource(10);
    Run(24.8f, 0.02f);
    EXPECT_EQ(workbench->GetResourceCrafted(), 9);
    Run(0.4f, 0.02f);
    EXPECT_EQ(workbench->GetResourceCrafted(), 10);
    EXPECT_EQ(workbench->GetResourceLoaded(), 0);
    EXPECT_FALSE(workbench->Crafting());
    EXPECT_EQ(World().WorldWorkbenches.GetCraftedResourceForWorkbench(WorkbenchType::BalkMachine), 10);
    EXPECT_EQ(World().WorldWorkbenches.GetCollectedResourceForWorkbench(WorkbenchType::BalkMachine), 0);
}

TEST_F(WorkbenchTest, AFullOutputPausesCraftingUntilTheHeroTakesProducts) {
    workbench->MaxCapacityStorage = 3;
    workbench->AddResource(10);
    // Long enough for four products at 2.5 s each, but the stack is full after the third at 7.5 s.
    // One piece makes one product here, so 7 of the 10 remain.
    Run(10.0f, 0.02f);
    EXPECT_EQ(workbench->GetResourceCrafted(), 3);
    EXPECT_EQ(workbench->GetResourceLoaded(), 7) << "no input is lost while paused";
    EXPECT_FALSE(workbench->NeedsMaterialViewer->craftingDelayShown);
    EXPECT_EQ(workbench->TakeCrafted(), 3);
    EXPECT_EQ(Backpack().GetResourceCount(ResourceType::Balk), 3);
    Run(0.12f, 0.02f);
    EXPECT_TRUE(workbench->NeedsMaterialViewer->craftingDelayShown) << "resumes within 0.1 s";
    // Now 2.62 s have passed since the stack was emptied: room for one product, and too early for
    // a second.
    Run(2.5f, 0.02f);
    EXPECT_EQ(workbench->GetResourceCrafted(), 1);
}

TEST_F(WorkbenchTest, ProductsOnTheirWayCountAgainstTheOutputStack) {
    const SlowFlights flights(1.0f);
    workbench->MaxCapacityStorage = 3;
    workbench->AddResource(10);
    // The first product leaves the machine at about 2.5 s and needs another second to land, so at
    // 2.6 s the record already counts it and the stack does not.
    Run(2.6f, 0.02f);
    EXPECT_EQ(workbench->GetResourceCrafted(), 0) << "the first product is still flying";
    EXPECT_EQ(World().WorldWorkbenches.GetCraftedResourceForWorkbench(WorkbenchType::BalkMachine), 1)
        << "a product in flight is saved, not lost when the game quits";
    int most = 0;
    // Thirty seconds in all, more than ten products would need, so only the capacity can hold the
    // count at 3. Looking every 0.2 s also catches a stack that is overfilled for a moment.
    for (int step = 0; step < 150; ++step) {
        Run(0.2f, 0.02f);
        most = std::max(most, workbench->GetResourceCrafted());
    }
    EXPECT_EQ(most, 3) << "the stack never holds more than its capacity";
    // Had products in flight not been counted, further pieces would have been used up before the
    // third one landed.
    EXPECT_EQ(workbench->GetResourceLoaded(), 7);
    EXPECT_EQ(World().WorldWorkbenches.GetCraftedResourceForWorkbench(WorkbenchType::BalkMachine), 3);
}

TEST_F(WorkbenchTest, AuthoredRecipesUseTheirPiecesPerProduct) {
    GameData authored;
    LoadGameData(EH_DATA_DIR, authored);
    struct Case {
        WorkbenchType type;
        ResourceType product;
        ResourceType material;
    };
    const Case cases[] = {{WorkbenchType::BalkMachine, ResourceType::Balk, ResourceType::Wood},
                          {WorkbenchType::MetalMachine, ResourceType::Metal, ResourceType::Ore},
                          {WorkbenchType::BrickMachine, ResourceType::Brick, ResourceType::Rock}};
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.type));
        const Receipt* recipe = authored.resourcesStorage.GetReceipt(c.product);
        ASSERT_NE(recipe, nullptr);
        ASSERT_FALSE(recipe->NeedMaterials.empty());
        EXPECT_EQ(recipe->NeedMaterials.front().ResourceType, c.material);
        // The amounts below are worked out from the recipe, so the test holds for other authored
        // counts of at least 2. With 1, the extra piece would make a product of its own.
        const int perProduct = recipe->NeedMaterials.front().Count;
        Workbench* machine = MakeWorkbench(c.type, c.product, authored.resourcesStorage);
        EXPECT_EQ(machine->NeededMaterial(), c.material);

        // For a recipe of three pieces this feeds 7: two products use 6 and one piece is left.
        // Feeding 2 more below then completes the third.
        machine->AddResource(2 * perProduct + 1);
        // Allows time for three products, so a count of 2 shows that the machine stopped for want
        // of pieces and not of time.
        Run(3 * 2.5f + 0.2f, 0.02f);
        EXPECT_EQ(machine->GetResourceCrafted(), 2);
        EXPECT_EQ(machine->GetResourceLoaded(), 1) << "a piece short of a product waits";
        EXPECT_FALSE(machine->Crafting());

        machine->AddResource(perProduct - 1);
        Run(2.5f + 0.2f, 0.02f);
        EXPECT_EQ(machine->GetResourceCrafted(), 3);
        EXPECT_EQ(machine->GetResourceLoaded(), 0);
        EXPECT_EQ(World().WorldWorkbenches.GetCraftedResourceForWorkbench(c.type), 3);
    }
}

TEST_F(WorkbenchTest, InputIsCutToCapacityAndSavedAndCleared) {
    // Five more than the capacity of 20; the surplus is dropped, and the sign and the record both
    // show the cut amount.
    workbench->AddResource(25);
    EXPECT_EQ(workbench->GetResourceLoaded(), 20);
    EXPECT_FALSE(workbench->CanAdd());
    EXPECT_EQ(workbench->NeedsMaterialViewer->countText, "20/20");
    EXPECT_EQ(World().WorldWorkbenches.GetCollectedResourceForWorkbench(WorkbenchType::BalkMachine), 20);
    PlayerStorage::ClearedGameDataAction.Raise();
    EXPECT_EQ(workbench->GetResourceLoaded(), 0);
    EXPECT_EQ(workbench->GetResourceCrafted(), 0);
}

TEST_F(WorkbenchTest, LoadingRestoresThePilesFromTheRecord) {
    // The first number is the pieces waiting and the second the finished products. The input stack
    // must be refilled too, or the pile would not match the count.
    World().WorldWorkbenches.UpdateWorkbenchData(WorkbenchType::BalkMachine, 6, 4);
    workbench->LoadData();
    EXPECT_EQ(workbench->GetResourceLoaded(), 6);
    EXPECT_EQ(input.GetLoaded(), 6);
    EXPECT_EQ(workbench->GetResourceCrafted(), 4);
}

}  // namespace
}  // namespace eh::test
