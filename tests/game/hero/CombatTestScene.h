/*
 * Builds a small combat world for tests: physics, stores, a location with a spawn point, a wired
 * hero, and monsters on demand. The constructor leaves the hero active and prepared for the level,
 * so a test only changes fields, places monsters and then runs frames with Advance or RunUntil.
 * Blow strength and timing reach the controller through a callback that reads the scene's own
 * fields. SetUpAttacker is kept apart from the constructor so a second thrower can be fitted with
 * the same reach, pool and curve as the hero.
 */
#pragma once

#include <memory>
#include <vector>

#include "FakeEnemy.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/Node.h"
#include "engine/runtime/Scene.h"
#include "engine/runtime/Time.h"
#include "game/config/BoosterStorage.h"
#include "game/config/GameStorage.h"
#include "game/core/AssetWiring.h"
#include "game/core/DependencyContainer.h"
#include "game/core/Layers.h"
#include "game/core/Tags.h"
#include "game/hero/AnimationController.h"
#include "game/hero/PlayerAttacker.h"
#include "game/hero/PlayerController.h"
#include "game/hero/PlayerEnemiesDetector.h"
#include "game/hero/PlayerStats.h"
#include "game/hero/Spear.h"
#include "game/hero/SpearTemplate.h"
#include "game/save/PlayerStorage.h"
#include "game/world/LocationZones.h"
#include "support/SceneTicks.h"

namespace eh::test {

// A hero in play at the origin with its attacker (reach 6), health and tools, a location with a
// spawn point at (0, 0, -10), and monsters the test places. The hero's blows deal `attack`; throws
// recur every `attackSpeed` s, close blows every `nearAttackSpeed` s.
struct CombatTestScene {
    static constexpr float kReach = 6.0f;

    CombatTestScene() {
        // The clock is global, so it is reset here to keep one test's time from leaking into the
        // next.
        Time::Reset();
        ConfigureGameLayers(physics);
        // The hero's health is written to this record while in play, so the record has to exist
        // before the hero does.
        storage.concretePlayerData = std::make_unique<PlayerData>();
        registry.InGame = registry.LocationLoaded = true;
        RegisterSpearTemplate(scene, assets);

        Node* locationNode = scene.CreateNode("Location");
        // The node stays inactive until its spawn point is set, so that activation meets a
        // complete location. The hero and the monsters are built the same way.
        locationNode->SetActive(false);
        location = AddWired<LocationZones>(*locationNode, assets);
        location->PlayerSpawnPoint = scene.CreateNode("Spawn", locationNode);
        location->PlayerSpawnPoint->SetPosition({0, 0, -10});
        locationNode->SetActive(true);
        registry.CurrencyWorld = location;

        hero = scene.CreateNode("Hero");
        hero->SetActive(false);
        hero->tag = Tags::Player();
        hero->layer = Layers::Player;
        mover = hero->AddComponent<CharacterMover>();
        animation = hero->AddComponent<AnimationController>();
        attacker = AddWired<PlayerAttacker>(*hero, assets);
        SetUpAttacker(*attacker, *hero, AttackerType::Player);
        stats = AddWired<PlayerStats>(*hero, assets);
        controller = AddWired<PlayerController>(*hero, assets);
        controller->characterController = mover;
        controller->animatorController = animation;
        controller->attacker = attacker;
        controller->playerStats = stats;
        // The callback captures this, so the scene has to stay where it was built. It reads the
        // fields on each call, which lets a test change attack or the speeds after construction.
        controller->propertyValue = [this](PlayerPropertyType t) { return Property(t); };
        controller->heroToolSets.push_back(
            HeroToolSet{HeroToolType::Axe, nullptr, {}, nullptr, {ResourceType::Wood}, 0.5f});
        controller->heroToolSets.push_back(HeroToolSet{HeroToolType::Spear, nullptr, {}, nullptr, {}, 0.4f});
        // Attacker and controller point at each other, so this half of the link has to wait until
        // the controller exists.
        attacker->playerController = controller;
        hero->SetActive(true);
        // Comes last, when the hero is active and all the links above are in place.
        controller->PrepareToLevel();
    }

    // Supplies the hero's property values. Health of 100 is the maximum the health tests count on,
    // and a type without its own case gives 1.
    float Property(PlayerPropertyType type) const {
        switch (type) {
            case PlayerPropertyType::Attack:
                return attack;
            case PlayerPropertyType::AttackSpeed:
                return attackSpeed;
            case PlayerPropertyType::NearAttackSpeed:
                return nearAttackSpeed;
            case PlayerPropertyType::Health:
                return 100.0f;
            default:
                return 1.0f;
        }
    }

    // Reach sphere on the detector layer, throwing point, spear pool and a flat-ish height curve.
    void SetUpAttacker(Attacker& a, Node& owner, AttackerType type) {
        a.AttackerType = type;
        a.shootCurveY = AnimationCurve::Smooth({{0.0f, 0.3f}, {0.5f, 1.0f}, {1.0f, 1.0f}});
        a.spearPool.spearTemplate = kSpearTemplate;
        // The throwing point is a child, so it stays one unit above the owner's origin wherever
        // the owner is moved.
        Node* shootPoint = scene.CreateNode("ShootPoint", &owner);
        shootPoint->SetLocalPosition({0, 1.0f, 0});
        a.shooPoint = shootPoint;
        // A node of its own lets the reach sphere sit on the detector layer while the owner keeps
        // its own layer. It can also be switched off alone, which takes away the reach but not the
        // ability to throw.
        Node* detectorNode = scene.CreateNode("EnemiesDetector", &owner);
        detectorNode->layer = Layers::EnemyDetector;
        auto* detector = AddWired<PlayerEnemiesDetector>(*detectorNode, assets);
        detector->EnemiesTrigger = Collider::AddSphere(*detectorNode, kReach, true);
        detector->attacker = &a;
        // Attacker and detector share this one sphere, so a change to its radius or state affects
        // both.
        a.detectorCollider = detector->EnemiesTrigger;
    }

    // A monster standing at `at` with a body sphere of radius 0.5 half a unit up.
    FakeEnemy* AddMonster(glm::vec3 at, int health = 100, std::vector<glm::vec3> boneOffsets = {}) {
        Node* n = scene.CreateNode("Monster");
        n->SetActive(false);
        n->tag = Tags::Enemy();
        n->layer = Layers::Enemy;
        n->SetPosition(at);
        auto* monster = n->AddComponent<FakeEnemy>();
        monster->stats = AddWired<HeroStats>(*n, assets);
        // Maximum and current health start equal, so a monster made with 100000 can take many
        // blows and still be alive to count them.
        monster->stats->MaxHealth = monster->stats->Health = health;
        // With radius 0.5 and its centre at height 0.5, the body spans heights 0 to 1 above the
        // node.
        Collider::AddSphere(*n, 0.5f, true)->SetCenter({0, 0.5f, 0});
        for (const glm::vec3& offset : boneOffsets) {
            Node* bone = scene.CreateNode("Bone", n);
            // Offsets are relative to the monster, and bones keeps the order of the argument, so a
            // test can name a bone by its index in the list it passed.
            bone->SetLocalPosition(offset);
            monster->bones.push_back(bone);
        }
        n->SetActive(true);
        return monster;
    }

    void Advance(float seconds) { TickFor(scene, seconds, kStep); }
    template <class F>
    bool RunUntil(F done, float seconds) {
        return TickUntil(scene, done, seconds, kStep);
    }

    // At 60 frames a second, advancing by 0.05 s runs about three frames.
    static constexpr float kStep = 1.0f / 60.0f;

    // Order matters here: physics is built from scene, and assets takes the addresses of the
    // registry and the three stores. Members are destroyed in reverse, so what is pointed at
    // outlives what points at it.
    Scene scene;
    PhysicsWorld physics{scene};
    DependencyContainer registry;
    PlayerStorage storage;
    GameStorage gameStorage;
    BoosterStorage boosters;
    SharedAssets assets{.dependencyContainer = &registry,
                        .playerStorage = &storage,
                        .gameStorage = &gameStorage,
                        .boosterStorage = &boosters};
    // These are plain pointers to components and nodes made through scene, so they are usable only
    // while the scene lives.
    LocationZones* location = nullptr;
    Node* hero = nullptr;
    CharacterMover* mover = nullptr;
    AnimationController* animation = nullptr;
    PlayerAttacker* attacker = nullptr;
    PlayerStats* stats = nullptr;
    PlayerController* controller = nullptr;
    float attack = 7.0f;
    float attackSpeed = 1.0f;
    float nearAttackSpeed = 0.5f;
};

}  // namespace eh::test
