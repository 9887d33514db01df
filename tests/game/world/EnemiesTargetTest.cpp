/*
 * Checks which target EnemiesTarget picks for a monster standing at the origin. The fixture gives
 * it a player storage and a registry by pointer, and each test places targets at known distances
 * and compares the pointer that comes back. Targets that are dead, inactive, taken or too far are
 * ruled out, reachable ones go before the rest, and then distance decides, with a shuffle for
 * ties. One rule overrides distance: the main storage is chosen while the hero carries something
 * and the wall has a gap.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/runtime/Node.h"
#include "engine/runtime/Scene.h"
#include "game/contracts/HeroStats.h"
#include "game/contracts/IEnemyTarget.h"
#include "game/core/DependencyContainer.h"
#include "game/save/PlayerStorage.h"
#include "game/world/LocationRegistries.h"

namespace eh {
namespace {

// A target whose every answer is a public field, so a test can change one condition and leave the
// others as they were.
class Target : public Component, public IEnemyTarget {
public:
    bool multi = false;
    IEnemy* current = nullptr;
    HeroStats* stats = nullptr;
    Collider* volume = nullptr;
    bool MultiTargeting() const override { return multi; }
    IEnemy* CurrencyEnemy() const override { return current; }
    void SetCurrencyEnemy(IEnemy* enemy) override { current = enemy; }
    Node* TargetTransform() const override { return node(); }
    Collider* TargetCollider() const override { return volume; }
    HeroStats* PlayerStats() const override { return stats; }
};

// Gates reduced to a number of broken sections, the one answer that matters to the choice of
// target here.
class Gates : public IMainGates {
public:
    int broken = 0;
    void RepairFences() override { broken = 0; }
    void LevelUp(int) override {}
    int GetDestructedCount() const override { return broken; }
};

class EnemiesTargetTest : public ::testing::Test {
protected:
    // The player data must exist before a test reaches for the backpack. Init gets addresses, so a
    // test can still change the storage and the registry afterwards.
    void SetUp() override {
        storage.concretePlayerData = std::make_unique<PlayerData>();
        targets.Init(&storage, &registry);
    }

    // Gives each target its own stats and collider, and registers it under that collider. With
    // registered false the target is left out of the list, and the test must make it known in
    // another way.
    Target* Add(const std::string& name, glm::vec3 at, bool registered = true) {
        Node* node = scene.CreateNode(name);
        node->SetPosition(at);
        auto* t = node->AddComponent<Target>();
        t->stats = node->AddComponent<HeroStats>();
        t->volume = node->AddComponent<Collider>();
        if (registered) targets.AddEnemiesTargetObject(t->volume, t);
        return t;
    }

    void OpenGap() {
        gates.broken = 1;
        registry.Gates = &gates;
    }

    // Members are destroyed in reverse order, so the targets go before the storage and registry
    // they were given, and the scene with its nodes goes after them.
    Scene scene;
    Gates gates;
    DependencyContainer registry;
    PlayerStorage storage;
    EnemiesTarget targets;
    const glm::vec3 from{0.0f};
};

TEST_F(EnemiesTargetTest, TheNearestLivingFreeActiveTargetWithinTheRadius) {
    Target* near = Add("near", {2, 0, 0});
    Target* far = Add("far", {5, 0, 0});
    // A radius of 0 means no radius: at the end of this test far, 5 away, is found with 0 but not
    // with 4.
    EXPECT_EQ(targets.GetTargetObjectForEnemies(from, 0.0f), near);

    struct Case {
        const char* what;
        void (*spoil)(Target&);
    };
    // The pointer in "taken" only has to be non-null. No IEnemy lies behind it, so it may be
    // tested but never called through.
    const Case cases[] = {
        {"dead", [](Target& t) { t.stats->IsDead = true; }},
        {"no health", [](Target& t) { t.stats->Health = 0; }},
        {"inactive", [](Target& t) { t.GetNode().SetActive(false); }},
        {"taken", [](Target& t) { t.current = reinterpret_cast<IEnemy*>(&t); }},
    };
    for (const Case& c : cases) {
        // Placed at 1, nearer than near at 2, so it would win if its flaw were overlooked. It
        // stays registered, which is why it is switched off before the next case.
        Target* spoilt = Add(c.what, {1, 0, 0});
        c.spoil(*spoilt);
        EXPECT_EQ(targets.GetTargetObjectForEnemies(from, 0.0f), near) << c.what;
        spoilt->GetNode().SetActive(false);
    }
    Target* shared = Add("taken but shared", {1, 0, 0});
    shared->current = reinterpret_cast<IEnemy*>(shared);
    shared->multi = true;
    EXPECT_EQ(targets.GetTargetObjectForEnemies(from, 0.0f), shared);
    shared->GetNode().SetActive(false);

    EXPECT_EQ(targets.GetTargetObjectForEnemies(from, 2.0f), nullptr) << "strictly within the radius";
    EXPECT_EQ(targets.GetTargetObjectForEnemies(from, 2.01f), near);
    near->GetNode().SetActive(false);
    EXPECT_EQ(targets.GetTargetObjectForEnemies(from, 4.0f), nullptr);
    EXPECT_EQ(targets.GetTargetObjectForEnemies(from, 0.0f), far);
}

TEST_F(EnemiesTargetTest, TargetsAt999OrFartherAreNeverChosen) {
    Add("edge", {999, 0, 0});
    Add("beyond", {0, 0, 1500});
    EXPECT_EQ(targets.GetTargetObjectForEnemies(from, 0.0f), nullptr);
    Target* inside = Add("inside", {998.5f, 0, 0});
    EXPECT_EQ(targets.GetTargetObjectForEnemies(from, 0.0f), inside);
}

// A monster outside a closed camp: the hero inside is nearest but out of reach, the wall is not.
TEST_F(EnemiesTargetTest, TheNearestReachableTargetBeforeANearerOneOutOfReach) {
    Target* hero = Add("hero behind the wall", {2, 0, 0});
    Target* section = Add("wall section", {4, 0, 0});
    Target* storage = Add("storage", {6, 0, 0});
    struct Case {
        const char* what;
        std::vector<const IEnemyTarget*> reachable;
        Target* chosen;
    };
    const Case cases[] = {
        {"all in reach: the nearest", {hero, section, storage}, hero},
        {"the hero out of reach: the wall", {section, storage}, section},
        {"only the farthest in reach", {storage}, storage},
        {"nothing in reach: the nearest, as without a check", {}, hero},
    };
    for (const Case& c : cases) {
        // Compares addresses, so a target is in reach exactly when the case lists it.
        const auto reachable = [&c](const IEnemyTarget& t) {
            return std::find(c.reachable.begin(), c.reachable.end(), &t) != c.reachable.end();
        };
        // An empty list must still give the hero: reach sets an order of preference and does not
        // leave the monster without a target.
        EXPECT_EQ(targets.GetTargetObjectForEnemies(from, 0.0f, reachable), c.chosen) << c.what;
    }
}

// Equal distances: the first in the registry's shuffled order wins.
TEST_F(EnemiesTargetTest, TiesGoToTheFirstInShuffledOrder) {
    std::vector<IEnemyTarget*> tied;
    for (int i = 0; i < 4; ++i)
        tied.push_back(Add("tied" + std::to_string(i), glm::vec3(0.0f)));
    const glm::vec3 around[] = {{3, 0, 0}, {-3, 0, 0}, {0, 0, 3}, {0, 0, -3}};
    // All four are registered at the origin and moved to distance 3 afterwards, so the choice has
    // to use where they stand when asked.
    for (int i = 0; i < 4; ++i)
        tied[i]->TargetTransform()->SetPosition(around[i]);
    std::vector<bool> chosen(4, false);
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        // Seeding twice with the same number makes the test's shuffle and the registry's the same.
        // This holds as long as the registry shuffles its targets from the order they were added
        // in and draws no random number before that.
        Random::Seed(seed);
        std::vector<IEnemyTarget*> expected = tied;
        DependencyContainer::Shuffle(expected);
        Random::Seed(seed);
        IEnemyTarget* got = targets.GetTargetObjectForEnemies(from, 0.0f);
        EXPECT_EQ(got, expected.front()) << seed;
        for (int i = 0; i < 4; ++i)
            if (got == tied[i]) chosen[i] = true;
    }
    // The registry's shuffle never leaves the first element first, so the others share the picks.
    EXPECT_FALSE(chosen[0]);
    EXPECT_TRUE(chosen[1] && chosen[2] && chosen[3]);
}

TEST_F(EnemiesTargetTest, RaidersGoForTheMainStorageWhileTheHeroCarriesAndTheWallHasAGap) {
    Target* hero = Add("hero", {2, 0, 0});
    // Not registered, so it can be chosen only by the rule for raiders. At 20 against the hero's 2
    // it would also lose on distance.
    Target* storageTarget = Add("storage", {20, 0, 0}, false);
    targets.InitMainBuildTarget(storageTarget);
    PlayerInventory& backpack = storage.concretePlayerData->playerInventory;
    struct Case {
        int carried;
        bool gap;
        bool storageActive;
        float radius;
        IEnemyTarget* expected;
    };
    // The first case meets every condition, and each of the others changes one: nothing carried,
    // no gap, an inactive storage, or a radius of 4 that the storage lies beyond. Any one of them
    // sends the monster back to the hero.
    const Case cases[] = {
        {5, true, true, 0.0f, storageTarget}, {0, true, true, 0.0f, hero}, {5, false, true, 0.0f, hero},
        {5, true, false, 0.0f, hero},         {5, true, true, 4.0f, hero},
    };
    for (const Case& c : cases) {
        backpack.Clear();
        if (c.carried) backpack.AddResource(ResourceType::Wood, c.carried);
        // Undoes the previous case's gap. Without one the registry has no gates at all, which must
        // count as a closed wall.
        registry.Gates = nullptr;
        gates.broken = 0;
        if (c.gap) OpenGap();
        storageTarget->GetNode().SetActive(c.storageActive);
        EXPECT_EQ(targets.GetTargetObjectForEnemies(from, c.radius), c.expected)
            << c.carried << " " << c.gap << " " << c.storageActive << " " << c.radius;
    }
}

}  // namespace
}  // namespace eh
