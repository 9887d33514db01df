/*
 * Builds the authored objects of builds.json into a bare scene and compares the workbenches found
 * there with the loaded balance. SetUp does all the building, and the tests then search the tree
 * under the root node for components. No frame is ticked, so they see the layout as authored,
 * before any play.
 */
#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "engine/runtime/Node.h"
#include "engine/runtime/Scene.h"
#include "engine/storage/DataNode.h"
#include "game/buildings/DropPointMachine.h"
#include "game/buildings/Workbench.h"
#include "game/buildings/WorkbenchBuild.h"
#include "game/config/GameData.h"
#include "game/core/Layers.h"
#include "game/core/SceneBuilder.h"
#include "game/resources/ResourceStorage.h"

namespace eh {
namespace {

// The authored workbenches: piles that hold what the top level allows (a product landing on a full
// pile would be lost) and a drop point the hero's trigger can report.
class WorkbenchKindTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterAllKinds();
        LoadGameData(EH_DATA_DIR, data);
        SceneBuilder builder(scene, EH_DATA_DIR);
        root = scene.CreateNode("Location");
        for (const DataNode& object : builder.LoadData("worlds/Basic/builds.json")["objects"].Items())
            builder.BuildObject(object, root);
        // Waits until the whole list is built, since an object may refer to one that comes after
        // it.
        builder.ResolveReferences();
    }

    // What the balance allows at the workbench building's last level.
    int TopCapacity(const Workbench& workbench, PlayerPropertyType property) const {
        const GameParameters& parameters = data.GameParameters();
        const auto& levels = data.BuildBalances().GetBuildUpgradeResources(workbench.Build->BuildType);
        const WorkbenchBalance* balance = parameters.GetWorkbenchBalance(workbench.WorkbenchType);
        // With four upgrade entries last is 3, and the balance is then read at index 2, one below
        // the level.
        const int last = static_cast<int>(levels.size()) - 1;
        // The base and the level's part are cut to whole numbers separately, so 10.6 and 2.6 would
        // give 12, not 13. A workbench without a balance has the base alone.
        return static_cast<int>(parameters.GetBasePropertyValue(property)) +
               static_cast<int>(balance ? balance->GetPropertyValue(property, last - 1) : 0.0f);
    }

    // Declared before the scene and so destroyed after it, once the components built from this
    // data are gone.
    GameData data;
    Scene scene;
    Node* root = nullptr;
};

TEST_F(WorkbenchKindTest, PilesHoldTheTopLevelsCapacities) {
    const auto workbenches = root->GetComponentsInChildren<Workbench>(true);
    ASSERT_EQ(workbenches.size(), 3u);
    for (Workbench* workbench : workbenches) {
        SCOPED_TRACE(workbench->Build->GetNode().name);
        // The workbench knows its piles by a more general type; slots can be counted only on a
        // ResourceStorage, so another kind of pile fails the test here.
        auto* input = dynamic_cast<ResourceStorage*>(workbench->ResourceStorage);
        auto* output = dynamic_cast<ResourceStorage*>(workbench->CraftedResourceStorage);
        ASSERT_NE(input, nullptr);
        ASSERT_NE(output, nullptr);
        EXPECT_GE(input->SlotCount(), TopCapacity(*workbench, PlayerPropertyType::CapacitySize));
        EXPECT_GE(output->SlotCount(), TopCapacity(*workbench, PlayerPropertyType::CraftedStorageSize));
        // The first argument is the number of pieces lying on the pile, and each must have its own
        // position.
        output->Init(2, 10);
        EXPECT_EQ(output->LoadedPositions().size(), 2u);
    }
}

TEST_F(WorkbenchKindTest, EachWorkbenchHasADropPointOnTheDropLayer) {
    const auto points = root->GetComponentsInChildren<DropPointMachine>(true);
    ASSERT_EQ(points.size(), 3u);
    for (DropPointMachine* point : points) {
        ASSERT_NE(point->workbench, nullptr);
        // The drop point names its building directly and also through its workbench; both ways
        // must lead to the same one.
        EXPECT_EQ(point->build, point->workbench->Build);
        EXPECT_EQ(point->GetNode().layer, Layers::Drop);
        ASSERT_NE(point->tirggerCollider, nullptr);
        EXPECT_TRUE(point->tirggerCollider->IsTrigger());
        EXPECT_EQ(point->tirggerCollider->Shape(), ColliderShape::Box);
        EXPECT_LT(glm::distance(point->transformCalculationDrop->Position(),
                                point->workbench->ResourceStorage->GetFreePointForAdd()->Position()),
                  2.5f)
            << "the pile is in sight of where the hero stands";
    }
}

}  // namespace
}  // namespace eh
