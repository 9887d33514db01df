#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/runtime/Node.h"
#include "engine/runtime/Scene.h"
#include "engine/runtime/Time.h"
#include "engine/tween/Tweens.h"
#include "game/buildings/Build.h"
#include "game/buildings/HeroLink.h"
#include "game/buildings/ResourceFlight.h"
#include "game/buildings/StatusBarBuild.h"
#include "game/buildings/StatusBarTrigger.h"
#include "game/buildings/TutorialLink.h"
#include "game/buildings/UpgradeTriggerPoint.h"
#include "game/config/GameStorage.h"
#include "game/core/DependencyContainer.h"
#include "game/core/Tags.h"
#include "game/save/PlayerStorage.h"

namespace eh::test {

// A scene with a tween manager, a registry in play, a save store with a fresh record, the
// configuration, and a hero node that tests move by hand.
class CampTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        HeroLink::Reset();
        TutorialLink::Reset();
        ResourceFlight::Reset();
        storage.concretePlayerData = std::make_unique<PlayerData>();
        registry.InGame = true;
        hero = scene.CreateNode("Hero");
        hero->tag = Tags::Player();
        HeroLink::heroNode = [this] { return hero; };
    }
    void TearDown() override {
        HeroLink::Reset();
        TutorialLink::Reset();
        ResourceFlight::Reset();
    }

    PlayerInventory& Backpack() { return storage.concretePlayerData->playerInventory; }
    PlayerWorld& World() { return storage.concretePlayerData->GetCurrencyWorld(WorldType::Basic); }
    void SetPrices(BuildType type, std::vector<BuildResources> levels) {
        config.GameParameters().BuildBalances.buildUpgrades.push_back(BuildUpgrade{type, std::move(levels)});
    }
    static BuildResources Cost(std::vector<InventoryItem> items) {
        return BuildResources{false, std::move(items)};
    }

    void Frame(float dt = 1.0f / 60.0f) { scene.Tick(dt); }
    // Runs frames for that many seconds.
    void Run(float seconds, float dt = 1.0f / 60.0f) {
        for (float t = 0.0f; t < seconds - 1e-4f; t += dt)
            scene.Tick(dt);
    }
    void Stick(glm::vec2 direction) { HeroLink::restingDirection = direction; }

    // A building with a body container and an upgrade panel with marker and presence detector.
    template <class B = Build>
    B* MakeBuild(BuildType type, glm::vec3 at = glm::vec3(0.0f)) {
        Node* holder = scene.CreateNode("holder");
        holder->SetActive(false);
        Node* node = scene.CreateNode(std::string(ToString(type)), holder);
        node->SetLocalPosition(at);
        auto* build = node->template AddComponent<B>();
        build->BuildType = type;
        build->playerStorageSO = &storage;
        build->gameStorageSO = &config;
        build->DependencyContainerSO = &registry;
        build->buildBody = node->CreateChild("Body");
        Node* barNode = node->CreateChild("StatusBar");
        auto* bar = barNode->template AddComponent<StatusBarBuild>();
        bar->playerStorageSO = &storage;
        bar->gameStorageSO = &config;
        bar->dependencyContainerSO = &registry;
        bar->parentBuild = build;
        bar->eventTrigger = barNode->CreateChild("BuildArea");
        bar->closeButton = barNode->CreateChild("CloseButton");
        bar->adRewardButton = barNode->CreateChild("AdRewardButton");
        bar->TriggerZoneContainer = barNode->CreateChild("TriggerZone");
        bar->upgradeTriggerPoint = bar->TriggerZoneContainer->template AddComponent<UpgradeTriggerPoint>();
        bar->StatusBarTrigger = bar->TriggerZoneContainer->template AddComponent<StatusBarTrigger>();
        build->StatusBarBuild = bar;
        node->SetParent(nullptr);
        scene.DestroyImmediate(holder);
        return build;
    }

    Scene scene;
    Tweens tweens{scene};
    DependencyContainer registry;
    PlayerStorage storage;
    GameStorage config;
    Node* hero = nullptr;
};

}  // namespace eh::test
