/*
 * Sets up a small playable location for the defence tests and gives them helpers to build objects,
 * add monsters and step time. The constructor wires location, joystick and hero against one set of
 * shared assets, and Build and AddMonster then add to the same scene. Nothing moves until Advance
 * or RunUntil ticks that scene. HitPoints stands apart: it listens to the floating number events
 * and keeps what was raised for later checks.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "../hero/FakeEnemy.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/Node.h"
#include "engine/runtime/Scene.h"
#include "engine/runtime/Time.h"
#include "engine/storage/DataNode.h"
#include "engine/tween/Tweens.h"
#include "game/config/GameStorage.h"
#include "game/core/AssetWiring.h"
#include "game/core/DependencyContainer.h"
#include "game/core/HitPointControllerEvents.h"
#include "game/core/Joystick.h"
#include "game/core/Layers.h"
#include "game/core/SceneBuilder.h"
#include "game/core/Tags.h"
#include "game/hero/PlayerController.h"
#include "game/hero/PlayerTrigger.h"
#include "game/save/PlayerStorage.h"
#include "game/world/LocationZones.h"

namespace eh::test {

// A location in play with a hero (its contact trigger, a joystick at rest) at the origin, the
// game's layers, and objects built from data by the game's own scene kinds. Frames are 0.02 s.
struct DefenceTestScene {
    // The member initialisers have run by now, so assets already points at the registry and
    // storages. The player record is created before any object is wired, as the helpers read
    // through it without a null check.
    DefenceTestScene() {
        Time::Reset();
        RegisterAllKinds();
        storage.concretePlayerData = std::make_unique<PlayerData>();
        registry.InGame = registry.LocationLoaded = true;
        ConfigureGameLayers(physics);

        // Nodes start inactive so that their components are wired before activation. The location
        // is finished first because Build hangs new objects under it.
        Node* locationNode = Inactive("Location");
        location = AddWired<LocationZones>(*locationNode, assets);
        locationNode->SetActive(true);
        registry.CurrencyWorld = location;

        Node* stick = Inactive("Joystick");
        joystick = AddWired<Joystick>(*stick, assets);
        stick->SetActive(true);

        hero = Inactive("Hero");
        hero->tag = Tags::Player();
        hero->layer = Layers::Player;
        controller = AddWired<PlayerController>(*hero, assets);
        // The hero's own node serves as the point for carried packages.
        controller->PackagePoint = hero;
        Node* contact = scene.CreateNode("PlayerTrigger", hero);
        contact->layer = Layers::Player;
        Collider::AddSphere(*contact, 0.4f, true);
        AddWired<PlayerTrigger>(*contact, assets);
        hero->SetActive(true);
    }

    Node* Inactive(const char* name) {
        Node* n = scene.CreateNode(name);
        n->SetActive(false);
        return n;
    }

    // One object of the data's form, built under the location.
    Node* Build(const std::string& json) {
        // References are resolved only after the whole object is built, when the nodes they may
        // name exist. The location must be set, since its node becomes the parent.
        SceneBuilder builder(scene, EH_DATA_DIR);
        builder.assets = assets;
        Node* node = builder.BuildObject(DataNode::Parse(json, "test object"), &location->GetNode());
        builder.ResolveReferences();
        return node;
    }

    // A monster at `at` with a body sphere, health `health`.
    FakeEnemy* AddMonster(glm::vec3 at, int health = 100, bool turrelTarget = true) {
        // Tag, layer, health and collider are in place before the node is activated, so the
        // monster never shows up half made.
        Node* n = Inactive("Monster");
        n->tag = Tags::Enemy();
        n->layer = Layers::Enemy;
        n->SetPosition(at);
        auto* monster = n->AddComponent<FakeEnemy>();
        monster->stats = AddWired<HeroStats>(*n, assets);
        monster->stats->MaxHealth = monster->stats->Health = health;
        monster->turrelTarget = turrelTarget;
        // Centre 0.5 up with radius 0.5 makes the sphere touch the ground at the monster's
        // position.
        Collider::AddSphere(*n, 0.5f, true)->SetCenter({0, 0.5f, 0});
        n->SetActive(true);
        return monster;
    }

    // Refers into the current player record, so the reference must not be kept once that record is
    // replaced.
    PlayerInventory& Backpack() { return storage.concretePlayerData->playerInventory; }
    int Carried(ResourceType type) { return Backpack().GetResourceCount(type); }

    void Advance(float seconds) {
        // The small margin absorbs float rounding in the summed steps. Without it a sum just under
        // the limit would add a frame; Advance(1.0f) is meant to be 50 ticks.
        for (float t = 0; t < seconds - 1e-4f; t += kStep)
            scene.Tick(kStep);
    }
    template <class F>
    bool RunUntil(F done, float seconds) {
        // The condition is tested before each tick and once more after the last, so one that
        // already holds costs no time, and false means the time ran out.
        for (float t = 0; t < seconds; t += kStep) {
            if (done()) return true;
            scene.Tick(kStep);
        }
        return done();
    }

    static constexpr float kStep = 0.02f;

    // The scene is declared first because tweens and physics are constructed on it, and it is
    // destroyed after them.
    Scene scene;
    Tweens tweens{scene};
    PhysicsWorld physics{scene};
    DependencyContainer registry;
    PlayerStorage storage;
    GameStorage gameStorage;
    SharedAssets assets{
        .dependencyContainer = &registry, .playerStorage = &storage, .gameStorage = &gameStorage};
    LocationZones* location = nullptr;
    Joystick* joystick = nullptr;
    Node* hero = nullptr;
    PlayerController* controller = nullptr;
};

// Records the floating numbers and texts raised while it lives.
struct HitPoints {
    struct Shown {
        glm::vec3 at;
        int amount = 0;
        std::string text;
        glm::vec4 color;
        std::string icon;
    };
    std::vector<Shown> shown;
    HitPoints() {
        HitPointControllerEvents::PlayHitPointAction.Add(
            this, [this](glm::vec3 at, int amount, glm::vec4 color, std::string icon) {
                shown.push_back({at, amount, "", color, icon});
            });
        HitPointControllerEvents::PlayHitPointStringAction.Add(
            this, [this](glm::vec3 at, std::string text, glm::vec4 color, std::string icon) {
                shown.push_back({at, 0, text, color, icon});
            });
    }
    // The events outlive this object and the handlers capture it, so both must be removed here
    // under the same key.
    ~HitPoints() {
        HitPointControllerEvents::PlayHitPointAction.Remove(this);
        HitPointControllerEvents::PlayHitPointStringAction.Remove(this);
    }
};

}  // namespace eh::test
