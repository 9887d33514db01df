/*
 * Sets up the small world the drop tests share and the helpers that move its hero, hold its
 * joystick and run its time. The constructor creates each node inactive, wires its components from
 * the shared assets and only then activates it. Tests inherit the struct and add their own targets
 * to the same scene, registry and storage.
 */
#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/Node.h"
#include "engine/runtime/Scene.h"
#include "engine/runtime/Time.h"
#include "game/core/AssetWiring.h"
#include "game/core/DependencyContainer.h"
#include "game/core/Joystick.h"
#include "game/core/Layers.h"
#include "game/hero/PlayerController.h"
#include "game/hero/PlayerTrigger.h"
#include "game/save/PlayerStorage.h"
#include "game/world/LocationZones.h"
#include "support/SceneTicks.h"

namespace eh::test {

// A hero in play at the origin with its contact trigger, a joystick at rest, a location whose drop
// registry the targets join, and the game's layer matrix. Frames are 0.02 s, one physics step each.
struct DropTestScene {
    DropTestScene() {
        // Time is global, so it is reset to keep one test's clock out of the next.
        Time::Reset();
        storage.concretePlayerData = std::make_unique<PlayerData>();
        // Both flags are set directly, so the world counts as loaded without a load event.
        registry.InGame = registry.LocationLoaded = true;
        ConfigureGameLayers(physics);

        Node* locationNode = Inactive("Location");
        location = AddWired<LocationZones>(*locationNode, assets);
        locationNode->SetActive(true);

        Node* stick = Inactive("Joystick");
        joystick = AddWired<Joystick>(*stick, assets);
        stick->SetActive(true);

        hero = Inactive("Hero");
        hero->layer = Layers::Player;
        controller = AddWired<PlayerController>(*hero, assets);
        controller->PackagePoint = hero;
        // A child of the hero, so the contact volume follows every SetPosition; it stays inactive
        // until the hero is switched on.
        Node* contact = scene.CreateNode("PlayerTrigger", hero);
        contact->layer = Layers::Player;
        Collider::AddSphere(*contact, 0.4f, true);
        trigger = AddWired<PlayerTrigger>(*contact, assets);
        hero->SetActive(true);
    }

    // The caller must activate the node once its components are wired.
    Node* Inactive(const char* name) {
        Node* n = scene.CreateNode(name);
        n->SetActive(false);
        return n;
    }

    PlayerInventory& Backpack() { return storage.concretePlayerData->playerInventory; }
    int Carried(ResourceType type) { return Backpack().GetResourceCount(type); }
    void Hold(glm::vec2 direction) { joystick->SetInput(direction, true); }
    void Release() { joystick->Reset(); }

    void Advance(float seconds) { TickFor(scene, seconds, 0.02f); }
    template <class F>
    bool RunUntil(F done, float seconds) {
        return TickUntil(scene, done, seconds, 0.02f);
    }

    // The scene comes first because physics is built on it, and members are destroyed in reverse
    // order.
    Scene scene;
    PhysicsWorld physics{scene};
    DependencyContainer registry;
    PlayerStorage storage;
    // Points at this object's own registry and storage, so the struct must not be copied or moved.
    SharedAssets assets{.dependencyContainer = &registry, .playerStorage = &storage};
    LocationZones* location = nullptr;
    Joystick* joystick = nullptr;
    Node* hero = nullptr;
    PlayerController* controller = nullptr;
    PlayerTrigger* trigger = nullptr;
};

}  // namespace eh::test
