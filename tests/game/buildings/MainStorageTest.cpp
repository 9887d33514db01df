/*
 * Follows resources through a storage building: survivors unload into stacks pass by pass, and a
 * pick-up point later empties the stacks into the hero's backpack. The fixture places a built
 * storage and an unloading point at x = 10 with a survivor one unit away, and keeps the hero far
 * off at x = -20. Tests register the survivor with SurvivorEntered and call UnloadPass by hand, so
 * each pass can be checked on its own. Both stacks must be given a load and a capacity with Init
 * before their counts mean anything.
 */
#include <gtest/gtest.h>

#include "game/buildings/CampFixture.h"
#include "game/buildings/ISurvivorWorker.h"
#include "game/buildings/MainStorageUnloading.h"
#include "game/buildings/PickUpResourcesPoint.h"
#include "game/core/ResourcePoolControllerEvents.h"
#include "game/support/CountedResourceStack.h"
#include "game/save/PlayerInventory.h"

namespace eh::test {
namespace {

// Serves as its own worker node and package point, and counts the trips back to the mine instead
// of making them.
class FakeSurvivor : public Component, public ISurvivorWorker {
public:
    PlayerInventory inventory;
    int returnedToMine = 0;
    PlayerInventory& WorkerInventory() override { return inventory; }
    Node* WorkerPackagePoint() override { return node(); }
    Node* WorkerNode() override { return node(); }
    void StartSurvivour() override {}
    void ReturnToMine() override { ++returnedToMine; }
};

class MainStorageTest : public CampTest {
protected:
    void SetUp() override {
        // Must run first: the lines below need the save record, configuration and assets it
        // prepares.
        CampTest::SetUp();
        SetPrices(BuildType::WoodStorage, {Cost({{ResourceType::Wood, 10}}), Cost({})});
        // The level is saved before LoadBuild, because an unbuilt storage accepts nothing.
        World().WorldBuilds.UpdateBuildLevel(BuildType::WoodStorage, 1);
        storageBuild = MakeBuild(BuildType::WoodStorage, {10, 0, 0});
        storageBuild->LoadBuild();
        Node* node = scene.CreateNode("Unloading");
        node->SetPosition({10, 0, 0});
        unloading = node->AddComponent<MainStorageUnloading>();
        unloading->parentBuild = storageBuild;
        unloading->MineBuild = storageBuild;
        unloading->StorageType = StorageType::RockStorage;
        unloading->stacks = {MainStorageStack{ResourceType::Wood, &woodStack},
                             MainStorageStack{ResourceType::Rock, &rockStack}};
        survivor = scene.CreateNode("Survivor")->AddComponent<FakeSurvivor>();
        survivor->GetNode().SetPosition({11, 0, 0});
        hero->SetPosition({-20, 0, 0});
    }
    // Must stay declared before the stacks. Their initializers call PileNode, which reads and sets
    // this pointer; declared later, it would be read before its own initializer had run.
    Node* pile = nullptr;
    CountedResourceStack woodStack{PileNode()}, rockStack{PileNode()};
    Node* PileNode() {
        if (!pile) pile = scene.CreateNode("Pile");
        return pile;
    }
    Build* storageBuild = nullptr;
    MainStorageUnloading* unloading = nullptr;
    FakeSurvivor* survivor = nullptr;
};

TEST_F(MainStorageTest, AStackAtCapacityTakesOneMorePieceThenRefuses) {
    woodStack.Init(10, 10);
    survivor->inventory.AddResource(ResourceType::Wood, 5);
    unloading->SurvivorEntered(survivor);
    unloading->UnloadPass();
    EXPECT_EQ(woodStack.GetLoaded(), 11) << "holding at most 10, it accepts the 11th";
    EXPECT_EQ(survivor->inventory.GetResourceCount(ResourceType::Wood), 4);
    // Nothing fits this time, so the remaining 4 wood vanish from the survivor's inventory instead
    // of waiting for room.
    unloading->UnloadPass();
    EXPECT_EQ(woodStack.GetLoaded(), 11) << "the 12th is refused";
    EXPECT_EQ(survivor->inventory.GetResourceCount(ResourceType::Wood), 0)
        << "the load that did not fit is lost";
    EXPECT_EQ(survivor->returnedToMine, 1);
    // The saved total follows the stack, including the piece above capacity, and is filed under
    // the unloading point's StorageType, not the building's type.
    EXPECT_EQ(World().SurvivourStorages.GetCollectedResourceMainStorage(StorageType::RockStorage,
                                                                        ResourceType::Wood),
              11);
}

TEST_F(MainStorageTest, ASurvivorHandsOverOnePieceOfEachKindPerPass) {
    woodStack.Init(0, 20);
    rockStack.Init(0, 20);
    survivor->inventory.AddResource(ResourceType::Wood, 3);
    survivor->inventory.AddResource(ResourceType::Rock, 3);
    survivor->inventory.AddResource(ResourceType::Ore, 3);
    unloading->SurvivorEntered(survivor);
    // Entering twice must not register the survivor twice, otherwise the pass below would deliver
    // two pieces of each kind.
    unloading->SurvivorEntered(survivor);
    unloading->UnloadPass();
    EXPECT_EQ(woodStack.GetLoaded(), 1);
    EXPECT_EQ(rockStack.GetLoaded(), 1);
    EXPECT_EQ(survivor->inventory.GetResourceCount(ResourceType::Ore), 3) << "no stack for ore: ignored";
    // Now 5 units away. The distance is judged only after the pass has unloaded, so one more wood
    // arrives, making 2.
    survivor->GetNode().SetPosition({15, 0, 0});
    unloading->UnloadPass();
    EXPECT_EQ(woodStack.GetLoaded(), 2);
    EXPECT_TRUE(unloading->survivorsInRadius.empty())
        << "farther than 2 units it leaves the list after its pass";
    // Both the saved and the live level drop to 0. The survivor still carries one wood, so an
    // empty inventory cannot explain the refusal that follows.
    World().WorldBuilds.UpdateBuildLevel(BuildType::WoodStorage, 0);
    storageBuild->BuildLevel = 0;
    unloading->SurvivorEntered(survivor);
    unloading->UnloadPass();
    EXPECT_EQ(woodStack.GetLoaded(), 2) << "nothing is unloaded while the storage is not built";
}

TEST_F(MainStorageTest, ThePickUpPointMovesEverythingAndShowsBatchedFlights) {
    struct Case {
        int stored;
        int flights;
    };
    // The flight counts fit whole groups of six: 30 gives 5, 60 gives 10, and 10 gives 1 with the
    // rest uncounted. The flights are only for show, as the full stored amount moves in every
    // case.
    for (const Case c : {Case{30, 5}, Case{10, 1}, Case{60, 10}, Case{0, 0}}) {
        woodStack.Init(c.stored, 100);
        Backpack().Clear();
        int flown = 0;
        // The handler never runs the callback it is given, so the backpack total checked below
        // cannot depend on a flight landing.
        ResourcePoolControllerEvents::PlayResourceMoveDirectionAction.Add(
            this,
            [&](glm::vec3, Node*, ResourceType, ResourcePoolControllerEvents::Callback, bool) { ++flown; });
        auto* point = AddWired<PickUpResourcesPoint>(*scene.CreateNode("PickUp"), assets);
        point->mainStorageUnloading = unloading;
        EXPECT_EQ(point->PickUp(), c.flights) << c.stored;
        EXPECT_EQ(flown, c.flights);
        EXPECT_EQ(Backpack().GetResourceCount(ResourceType::Wood), c.stored);
        EXPECT_EQ(woodStack.GetLoaded(), 0);
        // The handler refers to `flown`, which ends with this iteration, so it has to be removed
        // before the next one.
        ResourcePoolControllerEvents::PlayResourceMoveDirectionAction.Remove(this);
    }
}

}  // namespace
}  // namespace eh::test
