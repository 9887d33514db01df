/*
 * Sets up a small camp for building tests and gives them helpers to drive it. SetUp fills the save
 * record, the registry and `assets` before creating the joystick, because wired components take
 * their references from `assets`. A test then records prices and a saved level, makes a building
 * with MakeBuild, calls LoadBuild on it, and advances the scene with Frame or Run while steering
 * with Stick. Hero and building both start at the origin unless moved, so the hero stands on the
 * upgrade marker from the first frame.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/Node.h"
#include "engine/runtime/Scene.h"
#include "engine/runtime/Time.h"
#include "engine/tween/Tweens.h"
#include "game/buildings/Build.h"
#include "game/buildings/StatusBarBuild.h"
#include "game/buildings/UpgradeTriggerPoint.h"
#include "game/config/GameStorage.h"
#include "game/contracts/StatusBarTrigger.h"
#include "game/core/AssetWiring.h"
#include "game/core/DependencyContainer.h"
#include "game/core/Joystick.h"
#include "game/core/Layers.h"
#include "game/core/SharedAssets.h"
#include "game/core/Tags.h"
#include "game/hero/HeroPresence.h"
#include "game/save/PlayerStorage.h"
#include "game/support/TestServices.h"

namespace eh::test {

// A scene with a tween manager and the game's physics layers, a registry in play, a save store with a
// fresh record, the configuration, a joystick, and a hero node (with the game's presence collider)
// that tests move by hand. Components are wired with
// the game's own helper from `assets`.
class CampTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        storage.concretePlayerData = std::make_unique<PlayerData>();
        storage.dependencyContainerSO = &registry;
        registry.InGame = true;
        assets.dependencyContainer = &registry;
        assets.playerStorage = &storage;
        assets.gameStorage = &config;
        ConfigureGameLayers(physics);
        hero = scene.CreateNode("Hero");
        hero->tag = Tags::Player();
        AddHeroPresence(*hero);
        testHero.node = hero;
        registry.SetHero(&testHero);
        registry.SetTutorial(&tutorial);
        joystick = AddWired<Joystick>(*scene.CreateNode("Joystick"), assets);
        registry.CurrencyJoystick = joystick;
    }

    // Backpack and World dereference the save record, so neither may be called before SetUp has
    // created it.
    PlayerInventory& Backpack() { return storage.concretePlayerData->playerInventory; }
    PlayerWorld& World() { return storage.concretePlayerData->GetCurrencyWorld(WorldType::Basic); }
    // Entry i is the price of leaving level i: with {10 wood, nothing}, going from level 0 to 1
    // costs 10 wood. Calls append, so pricing a second building type leaves the first entry in
    // front.
    void SetPrices(BuildType type, std::vector<BuildResources> levels) {
        config.GameParameters().BuildBalances.buildUpgrades.push_back(BuildUpgrade{type, std::move(levels)});
    }
    static BuildResources Cost(std::vector<InventoryItem> items) {
        return BuildResources{false, std::move(items)};
    }

    void Frame(float dt = 1.0f / 60.0f) { scene.Tick(dt); }
    // Runs frames for that many seconds.
    void Run(float seconds, float dt = 1.0f / 60.0f) {
        // The small slack keeps float rounding from adding a frame: 0.3 s at 1/60 s gives 18
        // ticks, not 19. Zero seconds runs none.
        for (float t = 0.0f; t < seconds - 1e-4f; t += dt)
            scene.Tick(dt);
    }
    void Stick(glm::vec2 direction) { joystick->SetInput(direction, false); }

    // A building with a body container and an upgrade panel with marker and presence detector.
    template <class B = Build>
    B* MakeBuild(BuildType type, glm::vec3 at = glm::vec3(0.0f)) {
        Node* holder = scene.CreateNode("holder");
        // Under an inactive parent the new components stay inactive while their fields are still
        // being filled in.
        holder->SetActive(false);
        Node* node = scene.CreateNode(std::string(ToString(type)), holder);
        node->SetLocalPosition(at);
        auto* build = AddWired<B>(*node, assets);
        build->BuildType = type;
        build->buildBody = node->CreateChild("Body");
        Node* barNode = node->CreateChild("StatusBar");
        auto* bar = AddWired<StatusBarBuild>(*barNode, assets);
        bar->parentBuild = build;
        bar->eventTrigger = barNode->CreateChild("BuildArea");
        bar->closeButton = barNode->CreateChild("CloseButton");
        bar->adRewardButton = barNode->CreateChild("AdRewardButton");
        bar->TriggerZoneContainer = barNode->CreateChild("TriggerZone");
        bar->upgradeTriggerPoint = bar->TriggerZoneContainer->template AddComponent<UpgradeTriggerPoint>();
        bar->StatusBarTrigger = StatusBarTrigger::Create(*bar->TriggerZoneContainer, 1.0f, assets);
        build->StatusBarBuild = bar;
        // Detaching makes the fully wired building active. It must come before the holder is
        // destroyed, or the building would go with it. LoadBuild is left to the caller.
        node->SetParent(nullptr);
        scene.DestroyImmediate(holder);
        return build;
    }

    // Declared ahead of `tweens` and `physics`, which are constructed from it and destroyed before
    // it.
    Scene scene;
    Tweens tweens{scene};
    PhysicsWorld physics{scene};
    DependencyContainer registry;
    PlayerStorage storage;
    GameStorage config;
    SharedAssets assets;
    TestHero testHero;
    ScriptedTutorial tutorial;
    Joystick* joystick = nullptr;
    Node* hero = nullptr;
};

}  // namespace eh::test
