/*
 * Feeds wood from the hero's backpack into a workbench through a drop point, and checks the pace,
 * the capacity limit, the conditions that block it and the distance that ends it. The hero's
 * contact volume starts the machine's routine, which moves pieces from the backpack to the
 * workbench while the pool flies them to the input pile. The fixture builds and wires these parts
 * before it announces the player.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "DropTestScene.h"
#include "engine/tween/Tweens.h"
#include "game/boot/GameManager.h"
#include "game/buildings/Build.h"
#include "game/buildings/DropPointMachine.h"
#include "game/buildings/Workbench.h"
#include "game/config/ResourcesStorage.h"
#include "game/core/AssetWiring.h"
#include "game/resources/ResourcePoolController.h"
#include "game/resources/ResourceStorage.h"

namespace eh::test {
namespace {

// A built balk machine taking 3 wood, its input pile of 3 slots, its drop point one unit in front of
// the hero, and the pool that flies the pieces.
class DropPointMachineTest : public ::testing::Test, public DropTestScene {
protected:
    void SetUp() override {
        catalogue.Resources.resources = {Resource{ResourceType::Wood}, Resource{ResourceType::Balk}};
        catalogue.receipts = {Receipt{ResourceType::Balk, {InventoryItem(ResourceType::Wood, 1)}}};
        // Set before the first AddWired below, since the components are wired from assets.
        assets.resourcesStorage = &catalogue;
        Node* poolNode = Inactive("ResourcePool");
        AddWired<ResourcePoolController>(*poolNode, assets);
        poolNode->SetActive(true);

        build = scene.CreateNode("WorkbenchBuild")->AddComponent<Build>();
        build->BuildLevel = 1;
        Node* bench = Inactive("Workbench");
        bench->SetPosition({0, 0, 3});
        workbench = AddWired<Workbench>(*bench, assets);
        workbench->Build = build;
        // Equal to the pile's 3 slots, so a full workbench also means a full pile.
        workbench->MaxCapacity = 3;
        input = ResourceStorage::Create(*bench, "InputPile", 1, 3, 1);
        workbench->ResourceStorage = input;
        bench->SetActive(true);

        Node* point = Inactive("DropPointMachine");
        point->layer = Layers::Drop;
        point->SetPosition({0, 0, 1});
        // The box is centred at z = 1 and spans 0.25 to 1.75. The hero's contact sphere of radius
        // 0.4 at the origin reaches 0.4, so the two touch from the start.
        Collider::AddBox(*point, glm::vec3(1.5f), true);
        machine = AddWired<DropPointMachine>(*point, assets);
        machine->workbench = workbench;
        machine->build = build;
        machine->transformCalculationDrop = point;
        point->SetActive(true);
        // Raised last, when every node is active and the machine has its workbench and build.
        GameManager::PlayerLoadedAction.Raise();
    }

    Tweens tweens{scene};
    ResourcesStorage catalogue;
    Build* build = nullptr;
    Workbench* workbench = nullptr;
    ResourceStorage* input = nullptr;
    DropPointMachine* machine = nullptr;
};

TEST_F(DropPointMachineTest, StandingStillFeedsOnePieceAStepUntilTheWorkbenchIsFull) {
    Backpack().AddResource(ResourceType::Wood, 5);
    Advance(0.02f);
    ASSERT_TRUE(machine->DropRunning()) << "the hero's trigger started the routine";
    EXPECT_EQ(Carried(ResourceType::Wood), 4) << "one piece in the first step";
    EXPECT_EQ(workbench->GetResourceLoaded(), 1);
    Advance(0.5f);
    EXPECT_EQ(Carried(ResourceType::Wood), 2);
    EXPECT_EQ(workbench->GetResourceLoaded(), 3);
    // The workbench already counted 3 above, while the pieces still need time to fly before the
    // pile counts them.
    ASSERT_TRUE(RunUntil([&] { return input->GetLoaded() == 3; }, 3.0f)) << "each piece lands on the pile";
}

struct IdleCase {
    const char* name;
    int buildLevel;
    bool joystickHeld;
    int carried;
};
// gtest finds this by argument type and prints the case name in failures instead of raw bytes.
void PrintTo(const IdleCase& c, std::ostream* os) {
    *os << c.name;
}

class DropPointMachineIdle : public DropPointMachineTest, public ::testing::WithParamInterface<IdleCase> {};

TEST_P(DropPointMachineIdle, MovesNothing) {
    const IdleCase& c = GetParam();
    build->BuildLevel = c.buildLevel;
    // Keeps a held joystick from walking the hero out of the volume, so that the input itself is
    // what blocks the drop.
    controller->IsMove = false;
    if (c.joystickHeld) Hold({0, 1});
    Backpack().AddResource(ResourceType::Wood, c.carried);
    // Rock is not in the balk receipt and must stay. It also keeps the backpack from being empty
    // when no wood is carried.
    Backpack().AddResource(ResourceType::Rock, 5);
    Advance(0.5f);
    EXPECT_EQ(Carried(ResourceType::Wood), c.carried);
    EXPECT_EQ(Carried(ResourceType::Rock), 5);
    EXPECT_EQ(workbench->GetResourceLoaded(), 0);
}

// Each case changes one condition of the setup that does feed. The names become part of the test
// names, so they must be unique and use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Workbench, DropPointMachineIdle,
                         ::testing::Values(IdleCase{"NotBuilt", 0, false, 5},
                                           IdleCase{"JoystickHeld", 1, true, 5},
                                           IdleCase{"NoInputResource", 1, false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DropPointMachineTest, TheRoutineEndsTwoUnitsFromThePoint) {
    Advance(0.02f);
    // The backpack is empty here: the routine runs even with nothing to give.
    ASSERT_TRUE(machine->DropRunning());
    // From z = -1.05 to the point at z = 1 is 2.05 units, just past the limit of 2.
    hero->SetPosition({0, 0, -1.05f});
    Advance(0.04f);
    EXPECT_FALSE(machine->DropRunning());
}

}  // namespace
}  // namespace eh::test
