/*
 * Sets up a small location in play so that enemy tests run the game's own controller, pool and
 * scene kinds against known numbers. The constructor fills the storages, navigation and registry,
 * and the wiring bundle hands their addresses to the components. A test then adds zones and
 * targets, makes the controller and ticks the scene. Nodes that need wiring are created inactive,
 * completed, then activated, and new helpers have to keep that order.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/nav/NavWorld.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/Node.h"
#include "engine/runtime/Scene.h"
#include "engine/runtime/Time.h"
#include "engine/storage/DataNode.h"
#include "engine/tween/Tweens.h"
#include "game/config/BalanceProgress.h"
#include "game/config/EnemiesStorage.h"
#include "game/config/GameStorage.h"
#include "game/contracts/HeroStats.h"
#include "game/contracts/IEnemyTarget.h"
#include "game/core/AssetWiring.h"
#include "game/core/DependencyContainer.h"
#include "game/core/Layers.h"
#include "game/core/SceneBuilder.h"
#include "game/enemies/EnemiesController.h"
#include "game/enemies/Enemy.h"
#include "game/save/PlayerStorage.h"
#include "game/support/TestServices.h"
#include "game/world/LocationZones.h"
#include "game/world/Zone.h"

namespace eh::test {

// Something monsters hunt: a node with health and a volume, registered with the location.
class TestTarget : public Component, public IEnemyTarget {
public:
    bool multiTargeting = false;
    IEnemy* currencyEnemy = nullptr;
    HeroStats* stats = nullptr;
    Collider* volume = nullptr;

    bool MultiTargeting() const override { return multiTargeting; }
    IEnemy* CurrencyEnemy() const override { return currencyEnemy; }
    void SetCurrencyEnemy(IEnemy* enemy) override { currencyEnemy = enemy; }
    Node* TargetTransform() const override { return node(); }
    Collider* TargetCollider() const override { return volume; }
    HeroStats* PlayerStats() const override { return stats; }
};

// A location in play on an open 80 x 80 ground with a navigation mesh the monsters walk, the
// registry, a record, a catalogue of two kinds (Tree brings Cat, Stone brings Dog) and a hero node.
// Monsters and guards are built by the game's own scene kinds. Frames are 0.02 s.
struct EnemyTestScene {
    static constexpr int kMonsters = 1;

    EnemyTestScene() {
        // Time is static, so it is reset here to keep a scene from inheriting the clock of the
        // test before it.
        Time::Reset();
        storage.concretePlayerData = std::make_unique<PlayerData>();
        registry.InGame = registry.LocationLoaded = true;
        ConfigureGameLayers(physics);
        nav.SetFilter(kMonsters, NavQueryFilter{1, 0});
        NavGeometry ground;
        // A centre at y -0.5 with a height of 1 puts the walking surface at y = 0. The ground ends
        // at z = 40 and the island starts at z = 55, so a gap of 15 units separates them.
        ground.walkable.push_back(NavBox{{0.0f, -0.5f, 0.0f}, {80.0f, 1.0f, 80.0f}});
        ground.walkable.push_back(NavBox{{0.0f, -0.5f, 60.0f}, {10.0f, 1.0f, 10.0f}});  // an island
        nav.BuildNow(ground);

        // Order matters: the pool test expects the Cat instances before the Dog ones.
        catalogue.enemies.push_back({EnemyType::Cat, ZoneVariant::Tree, "test_cat", "", {}});
        catalogue.enemies.push_back({EnemyType::Dog, ZoneVariant::Stone, "test_dog", "", {}});
        catalogue.EnemiesBalance.progress = &progress;
        catalogue.EnemiesBalance.baseHealth = 40;
        catalogue.EnemiesBalance.baseDamage = 3;
        catalogue.EnemiesBalance.damageMultiplierCurveWalls = AnimationCurve::Constant(5.0f);
        // A constant curve gives the same value wherever it is read, so the night tests can count
        // on 3 attackers.
        catalogue.EnemiesBalance.spidersCountCurve = AnimationCurve::Constant(3.0f);
        catalogue.EnemiesBalance.ignoreResources = {ResourceType::Coin};
        gameStorage.gameParameters.restoreMineObjects.push_back({ResourceType::Coin, 30.0f, 30.0f});

        Node* locationNode = Inactive("Location");
        location = AddWired<LocationZones>(*locationNode, assets);
        locationNode->SetActive(true);
        registry.CurrencyWorld = location;

        heroNode = scene.CreateNode("Hero");
        hero.node = heroNode;
        registry.SetHero(&hero);
        RegisterAllKinds();
    }
    // hero is declared after registry and so is destroyed first; clearing the pointer here keeps
    // the registry from holding a dead hero.
    ~EnemyTestScene() { registry.SetHero(nullptr); }

    Node* Inactive(const std::string& name, Node* parent = nullptr) {
        Node* n = scene.CreateNode(name, parent);
        n->SetActive(false);
        return n;
    }

    // Writes the lock to both the zone and the player's record, so the two agree at first. A test
    // that sets IsLocked afterwards changes the zone alone.
    Zone* AddZone(int index, ZoneVariant variant, glm::vec3 at, bool locked = false) {
        Node* node = scene.CreateNode("Zone" + std::to_string(index), &location->GetNode());
        node->SetPosition(at);
        auto* zone = node->AddComponent<Zone>();
        zone->ZoneIndex = index;
        zone->ZoneVariant = variant;
        zone->IsLocked = locked;
        location->zones.push_back(zone);
        storage.concretePlayerData->GetCurrencyWorld().WorldZones.GetZoneData(index).Locked = locked;
        return zone;
    }

    // Stats and collider are in place before the node is activated, and the target joins the
    // location's list last. It starts at full health.
    TestTarget* AddTarget(const std::string& name, glm::vec3 at, int health = 1000) {
        Node* node = Inactive(name);
        node->SetPosition(at);
        auto* stats = AddWired<HeroStats>(*node, assets);
        stats->MaxHealth = stats->Health = health;
        auto* target = node->AddComponent<TestTarget>();
        target->stats = stats;
        target->volume = Collider::AddSphere(*node, 0.5f, true);
        node->SetActive(true);
        location->EnemiesTarget.AddEnemiesTargetObject(target->volume, target);
        return target;
    }

    Node* Build(const std::string& object) {
        SceneBuilder builder(scene, EH_DATA_DIR);
        builder.assets = assets;
        Node* node = builder.BuildObject(DataNode::Parse(object, "test"), nullptr);
        builder.ResolveReferences();
        return node;
    }

    // The controller, awake with its pool.
    EnemiesController* MakeController() {
        Node* node = Build(R"({"kind": "EnemiesController", "name": "EnemiesController", "active": false})");
        controller = node->GetComponent<EnemiesController>();
        node->SetActive(true);
        return controller;
    }

    // A night attacker of the kind, out of the pool, released at the point.
    Enemy* Release(EnemyType type, glm::vec3 at) {
        // Makes the controller on first use. Calling MakeController again would build a second one
        // and replace the pointer.
        if (!controller) MakeController();
        Enemy* enemy = controller->enemiesPool.GetFreeEnemy(type);
        enemy->Release(at);
        return enemy;
    }

    // Changes the record only and raises no event, so a test that needs listeners to react raises
    // TimeOfDayChangedAction itself.
    void SetNight(bool night) {
        storage.concretePlayerData->CurrencyTimeOfDay = night ? TimeOfDay::Night : TimeOfDay::Day;
    }

    void Advance(float seconds) {
        // The small margin absorbs rounding in the summed t: 0.1 s gives 5 ticks, at 0 to 0.08,
        // and not a sixth when the sum lands just under 0.1.
        for (float t = 0; t < seconds - 1e-4f; t += kFrame)
            scene.Tick(kFrame);
    }
    // Tests the condition before each tick, so one that already holds costs no frame, and once
    // more after the last tick, which may have met it.
    template <class F>
    bool RunUntil(F done, float seconds) {
        for (float t = 0; t < seconds; t += kFrame) {
            if (done()) return true;
            scene.Tick(kFrame);
        }
        return done();
    }

    static constexpr float kFrame = 0.02f;

    // Declared first because tweens, physics and nav are constructed from it; being first, it is
    // also destroyed last.
    Scene scene;
    Tweens tweens{scene};
    PhysicsWorld physics{scene};
    NavWorld nav{scene};
    DependencyContainer registry;
    PlayerStorage storage;
    GameStorage gameStorage;
    EnemiesStorage catalogue;
    FixedBalanceProgress progress;
    TestHero hero;
    SharedAssets assets{.dependencyContainer = &registry,
                        .playerStorage = &storage,
                        .gameStorage = &gameStorage,
                        .enemiesStorage = &catalogue};
    LocationZones* location = nullptr;
    EnemiesController* controller = nullptr;
    Node* heroNode = nullptr;
};

}  // namespace eh::test
