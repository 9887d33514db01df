/*
 * Builds a small mining world for tests: a location, a joystick and a hero with a mine detector,
 * an axe and a pick. The constructor ends with the axe in hand and the detector checking. A test
 * then places trees or rocks with AddMine, lets frames run with Advance or RunUntil, and reads the
 * harvest with Carried. Swing time and yield reach the controller through a callback, and the
 * yield follows a field the test may change.
 */
#pragma once

#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/Node.h"
#include "engine/runtime/Scene.h"
#include "engine/runtime/Time.h"
#include "game/core/AssetWiring.h"
#include "game/core/DependencyContainer.h"
#include "game/core/Joystick.h"
#include "game/core/Tags.h"
#include "game/hero/AnimationController.h"
#include "game/hero/Attacker.h"
#include "game/hero/PlayerController.h"
#include "game/resources/MineDetector.h"
#include "game/resources/PiecesMine.h"
#include "game/save/PlayerStorage.h"
#include "game/world/LocationZones.h"
#include "support/SceneTicks.h"

namespace eh::test {

// A hero in play at the origin facing +z, with its detector, a joystick and a location to register
// mines in. Mining swings take 0.6 s with the hit at half of it, so a hit pass lasts 0.3 s.
struct HeroTestScene {
    HeroTestScene() {
        Time::Reset();
        // Holds the inventory that Carried reads, so it has to exist before anything is mined.
        storage.concretePlayerData = std::make_unique<PlayerData>();
        registry.InGame = registry.LocationLoaded = true;
        Node* locationNode = scene.CreateNode("Location");
        locationNode->SetActive(false);
        location = AddWired<LocationZones>(*locationNode, assets);
        locationNode->SetActive(true);

        Node* stick = scene.CreateNode("Joystick");
        stick->SetActive(false);
        joystick = AddWired<Joystick>(*stick, assets);
        stick->SetActive(true);

        hero = scene.CreateNode("Hero");
        hero->SetActive(false);
        // As a child of the hero the detector moves with it, and being built under an inactive
        // parent it wakes together with the hero.
        Node* detectorNode = scene.CreateNode("MineDetector", hero);
        detector = AddWired<MineDetector>(*detectorNode, assets);
        // Radius 1.0 here and 0.7 on a mine make the spheres touch up to 1.7 apart, so a tree 1.2
        // away is found and one 6 away is not.
        detector->sphereCollider = Collider::AddSphere(*detectorNode, 1.0f, true);
        attacker = hero->AddComponent<Attacker>();
        animation = hero->AddComponent<AnimationController>();
        controller = AddWired<PlayerController>(*hero, assets);
        controller->mineDetector = detector;
        controller->attacker = attacker;
        controller->animatorController = animation;
        controller->PackagePoint = hero;
        // The yield is looked up at each call, so a test can set it after construction. Types
        // other than MineSpeed and Mine get 100.
        controller->propertyValue = [this](PlayerPropertyType t) {
            return t == PlayerPropertyType::MineSpeed ? 0.6f : t == PlayerPropertyType::Mine ? yield : 100.0f;
        };
        // Each tool lists one resource, so a rock is skipped while the axe is in hand and needs a
        // change to the pick.
        controller->heroToolSets.push_back(
            HeroToolSet{HeroToolType::Axe, nullptr, {}, nullptr, {ResourceType::Wood}, 0.5f});
        controller->heroToolSets.push_back(
            HeroToolSet{HeroToolType::Pick, nullptr, {}, nullptr, {ResourceType::Rock}, 0.5f});
        hero->SetActive(true);
        controller->ChangeTools(HeroToolType::Axe);
        detector->StartCheck();
    }

    PiecesMine* AddMine(ResourceType type, glm::vec3 at, int fullHealth = 10, int pieces = 0) {
        Node* n = scene.CreateNode("Mine");
        n->SetActive(false);
        n->tag = Tags::Mine();
        n->SetPosition(at);
        // The cast gives both arms of the conditional the common type PiecesMine*, without which
        // it would not compile.
        PiecesMine* mine = type == ResourceType::Wood ? static_cast<PiecesMine*>(n->AddComponent<TreeMine>())
                                                      : n->AddComponent<RockMine>();
        // The component was already added above because its type depends on the argument, so only
        // the wiring is left to do.
        WireAssets(*mine, assets);
        mine->ResourceType = type;
        // Set before activation, since the mine takes its starting health from it: with 10, one
        // hit leaves 9.
        mine->fullHealth = fullHealth;
        mine->mineCollider = Collider::AddSphere(*n, 0.7f, true);
        // Long enough that a felled mine stays down for a whole test. A regrowth test puts in a
        // shorter delay.
        mine->restoreDelay = [] { return 1000.0f; };
        for (int i = 0; i < pieces; ++i)
            mine->treeElements.push_back(scene.CreateNode("Piece", n));
        n->SetActive(true);
        return mine;
    }

    // Frames are 0.02 s long, so the 0.3 s hit pass covers about 15 of them, and measured times
    // are exact only to one frame.
    void Advance(float seconds) { TickFor(scene, seconds, 0.02f); }
    // Ticks until the predicate holds; false when it never did within the time.
    template <class F>
    bool RunUntil(F done, float seconds) {
        return TickUntil(scene, done, seconds, 0.02f);
    }
    int Carried(ResourceType type) {
        return storage.concretePlayerData->playerInventory.GetResourceCount(type);
    }

    Scene scene;
    PhysicsWorld physics{scene};
    DependencyContainer registry;
    PlayerStorage storage;
    // Holds the addresses of registry and storage, so both are declared before it and destroyed
    // after it.
    SharedAssets assets{.dependencyContainer = &registry, .playerStorage = &storage};
    LocationZones* location = nullptr;
    Joystick* joystick = nullptr;
    Node* hero = nullptr;
    MineDetector* detector = nullptr;
    Attacker* attacker = nullptr;
    AnimationController* animation = nullptr;
    PlayerController* controller = nullptr;
    float yield = 1.0f;
};

}  // namespace eh::test
