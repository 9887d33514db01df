#include <gtest/gtest.h>

#include "game/buildings/CampFixture.h"
#include "game/buildings/NeedsMaterialViewer.h"
#include "game/buildings/Workbench.h"
#include "game/resources/ResourceStack.h"
#include "game/save/PlayerInventory.h"

namespace eh::test {
namespace {

// A balk machine with a 2 s crafting time, built at level 1.
class WorkbenchTest : public CampTest {
protected:
    void SetUp() override {
        CampTest::SetUp();
        config.GameParameters().baseValueProperties.push_back(
            BaseValueProperty{PlayerPropertyType::CraftingSpeed, 2.0f, AnimationCurve()});
        SetPrices(BuildType::Workbench_Wood, {Cost({{ResourceType::Wood, 10}}), Cost({})});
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
        hero->SetPosition({-20, 0, 0});
    }
    Build* host = nullptr;
    Workbench* workbench = nullptr;
    CountedResourceStack input, output;
};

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
    Run(10.0f, 0.02f);
    EXPECT_EQ(workbench->GetResourceCrafted(), 3);
    EXPECT_EQ(workbench->GetResourceLoaded(), 7) << "no input is lost while paused";
    EXPECT_FALSE(workbench->NeedsMaterialViewer->craftingDelayShown);
    EXPECT_EQ(workbench->TakeCrafted(), 3);
    EXPECT_EQ(Backpack().GetResourceCount(ResourceType::Balk), 3);
    Run(0.12f, 0.02f);
    EXPECT_TRUE(workbench->NeedsMaterialViewer->craftingDelayShown) << "resumes within 0.1 s";
    Run(2.5f, 0.02f);
    EXPECT_EQ(workbench->GetResourceCrafted(), 1);
}

TEST_F(WorkbenchTest, InputIsCutToCapacityAndSavedAndCleared) {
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
    World().WorldWorkbenches.UpdateWorkbenchData(WorkbenchType::BalkMachine, 6, 4);
    workbench->LoadData();
    EXPECT_EQ(workbench->GetResourceLoaded(), 6);
    EXPECT_EQ(input.GetLoaded(), 6);
    EXPECT_EQ(workbench->GetResourceCrafted(), 4);
}

}  // namespace
}  // namespace eh::test
