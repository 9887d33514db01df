/*
 * Builds the small world that tutorial tests play in: a location node, a controller node below it
 * and a separate hero node, wired to the same registry and stores. SetUp leaves the world
 * inactive, so a test can add its targets, steps, arrows and mines first. Play then wakes the
 * world, loads the record and ticks one frame. What the helpers return belongs to the scene or the
 * fixture, so a test must not delete it or keep it past its own end.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/Node.h"
#include "engine/runtime/Scene.h"
#include "engine/runtime/Time.h"
#include "game/config/GameStorage.h"
#include "game/contracts/IMine.h"
#include "game/core/AssetWiring.h"
#include "game/save/SaveStoreFixture.h"
#include "game/support/TestServices.h"
#include "game/tutorial/PlayerTutorialArrow.h"
#include "game/tutorial/TutorialController.h"
#include "game/tutorial/TutorialTarget.h"
#include "game/world/LocationZones.h"

namespace eh::test {

// A mine that only knows where it stands and whether its ring is lit.
class RingMine : public IMine {
public:
    bool ringLit = false;
    int StartMine(int, Node*, bool) override { return 0; }
    void Destruct() override { Destructed = true; }
    void Restore() override { Destructed = false; }
    void EnableCircleTarget(bool on) override { ringLit = on; }
};

// A location with a tutorial controller, its targets and a hero node, on a save store whose world
// loads at once; `Play` starts the game.
class TutorialTest : public SaveStoreTest {
protected:
    static constexpr float kStep = 0.02f;

    void SetUp() override {
        SaveStoreTest::SetUp();
        Time::Reset();
        storage.gameStorageSO.RewardForCompliteTutorial = {{ResourceType::Wood, 100},
                                                           {ResourceType::Rock, 50}};
        assets = SharedAssets{
            .dependencyContainer = &registry, .playerStorage = &storage, .gameStorage = &gameStorage};
        world = scene.CreateNode("World");
        world->SetActive(false);  // wired before it wakes, as the scene kinds do
        location = AddWired<LocationZones>(*world, assets);
        chain = scene.CreateNode("TutorialController", world);
        controller = AddWired<TutorialController>(*chain, assets);
        hero.node = scene.CreateNode("Hero");
        registry.SetHero(&hero);
    }

    void TearDown() override {
        // The registry is not a member of this class and outlives `scene`, so the controller is
        // withdrawn here while it still exists. The cast hands it over as its ITutorial interface.
        registry.Forget(static_cast<const ITutorial*>(controller));
        SaveStoreTest::TearDown();
    }

    // The node name joins the priority with the number of targets the controller already has, so
    // the first target of priority 1 is "Target1_0" and another of the same priority can still
    // differ. The fields are filled in before the target is registered, so the controller never
    // receives one without its priority.
    TutorialTarget* AddTarget(int priority, TaskType task = TaskType::Build, bool necessary = true) {
        Node* node = scene.CreateNode(
            "Target" + std::to_string(priority) + "_" + std::to_string(controller->Targets().size()), chain);
        auto* target = AddWired<TutorialTarget>(*node, assets);
        target->Priority = priority;
        target->TaskType = task;
        target->Necessarily = necessary;
        controller->AddTutorialTarget(target);
        return target;
    }

    // Links the step both ways, through ParentTask and the parent's TutorialSubtasks. Steps stand
    // there in the order of the calls, whatever their priority, and are not passed to
    // AddTutorialTarget.
    TutorialTarget* AddStep(TutorialTarget& parent, int priority) {
        Node* node = scene.CreateNode("Step" + std::to_string(priority), &parent.GetNode());
        auto* step = AddWired<TutorialTarget>(*node, assets);
        step->Priority = priority;
        step->IsSubTask = true;
        step->ParentTask = &parent;
        parent.TutorialSubtasks.push_back(step);
        return step;
    }

    PlayerTutorialArrow* AddArrow() {
        Node* node = scene.CreateNode("PlayerTutorialArrow", world);
        auto* arrow = AddWired<PlayerTutorialArrow>(*node, assets);
        arrow->arrowContainer = node->CreateChild("ArrowContainer");
        return arrow;
    }

    // The fixture owns the mine and the location gets a raw pointer. Each mine is allocated on its
    // own, so that pointer and the returned reference stay valid when the vector grows. Names
    // start at "Mine1", because the mine is already counted when its node is named.
    RingMine& AddMine(ResourceType type, glm::vec3 at) {
        auto& mine = *mines.emplace_back(std::make_unique<RingMine>());
        mine.ResourceType = type;
        mine.ResourceTransform = scene.CreateNode("Mine" + std::to_string(mines.size()));
        mine.ResourceTransform->SetPosition(at);
        // The mine's own address serves as its collider, which makes it different for each mine.
        // There is no Collider object behind it, so it may be compared but not read through.
        location->MineObjects.AddMineObject(&mine, reinterpret_cast<Collider*>(&mine));
        return mine;
    }

    // Starts play: the world wakes, the record loads and the game is in play.
    void Play() {
        world->SetActive(true);
        storage.LoadPlayer();
        registry.CurrencyWorld = location;
        scene.Tick(kStep);
    }

    void Carry(ResourceType type, int count) { Record().playerInventory.AddResource(type, count); }
    int Carried(ResourceType type) { return Record().playerInventory.GetResourceCount(type); }

    Scene scene;
    GameStorage gameStorage;
    SharedAssets assets;
    TestHero hero;
    Node* world = nullptr;
    Node* chain = nullptr;
    LocationZones* location = nullptr;
    TutorialController* controller = nullptr;
    std::vector<std::unique_ptr<RingMine>> mines;
};

inline BuildUpgradeResources Price(ResourceType type, int count) {
    BuildUpgradeResources price;
    price.inventoryItems.emplace_back(type, count);
    return price;
}

}  // namespace eh::test
