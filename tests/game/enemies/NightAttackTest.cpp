/*
 * Plays night attacks on a small camp through the game's controller and pool, and checks who
 * spawns, where, how fast and what ends the attack. The fixture lays out the zones before it makes
 * the controller; StartNight then raises the events and ticks bring the attackers in. Results are
 * read from the pool's list, which holds idle, living and dead monsters alike, so an active node
 * does not prove a living one.
 */
#include <gtest/gtest.h>

#include "EnemyTestScene.h"
#include "game/core/EnemiesControllerEvents.h"
#include "game/core/GameManagerEvents.h"
#include "game/core/GlobalTimerEvents.h"
#include "game/enemies/EnemyIdler.h"

namespace eh {
namespace {

using test::EnemyTestScene;

// Counts active nodes, so a dead monster still lying on the ground is included; AliveCount leaves
// it out.
int ActiveCount(const EnemiesController& controller) {
    int active = 0;
    for (const Enemy* enemy : controller.enemiesPool.EnemiesPoolList)
        if (enemy->GetNode().ActiveSelf()) ++active;
    return active;
}

// A camp at the origin: the spawn zone, a hub zone around it and a resource zone 12 units out.
class NightAttackTest : public ::testing::Test {
protected:
    void SetUp() override {
        Zone* start = s.AddZone(0, ZoneVariant::Tree, {0, 0, 0});
        start->DefaultUnlocked = true;
        start->IsHubZone = true;
        Zone* hub = s.AddZone(1, ZoneVariant::Stone, {6, 0, 0});
        hub->IsHubZone = true;
        ring = s.AddZone(2, ZoneVariant::Tree, {12, 0, 0});
        s.AddTarget("Hero", {0, 0, 0});
        s.MakeController();
    }

    void StartNight() {
        GameManagerEvents::LevelStartAction.Raise();
        // The record says night before the spawn event goes out, so a listener that reads it
        // during the event finds the right time of day.
        s.SetNight(true);
        EnemiesControllerEvents::StartSpawnSpidersAction.Raise();
    }

    EnemyTestScene s;
    Zone* ring = nullptr;
};

TEST_F(NightAttackTest, PoolHoldsFiveOfEveryCataloguedKindInTheirOrder) {
    const auto& pool = s.controller->enemiesPool.EnemiesPoolList;
    ASSERT_EQ(pool.size(), 10u);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(pool[i]->EnemyType, i < 5 ? EnemyType::Cat : EnemyType::Dog) << i;
        EXPECT_FALSE(pool[i]->GetNode().ActiveSelf()) << i;
    }
    // The scene's catalogue lists Cat and Dog alone, so a Horse cannot be made and the result is
    // null.
    EXPECT_EQ(s.controller->enemiesPool.CreateNewEnemy(EnemyType::Horse), nullptr);
}

TEST_F(NightAttackTest, ASixthInstanceOfABusyKindStaysInThePool) {
    for (int i = 0; i < 5; ++i)
        s.Release(EnemyType::Cat, {12, 0, 0});
    // All five pooled Cats are out, so the pool grows from 10 to 11. Reserve frees the sixth
    // without removing it, and it is then the one free Cat for the next request.
    Enemy* sixth = s.Release(EnemyType::Cat, {12, 0, 0});
    EXPECT_EQ(s.controller->enemiesPool.EnemiesPoolList.size(), 11u);
    sixth->Reserve();
    EXPECT_EQ(s.controller->enemiesPool.EnemiesPoolList.size(), 11u);
    EXPECT_EQ(s.controller->enemiesPool.GetFreeEnemy(EnemyType::Cat), sixth);
}

TEST_F(NightAttackTest, ThreeAttackersInTheFirstThreeSecondsAndAReplacementWithinASecondOfAKill) {
    StartNight();
    s.Advance(0.1f);
    EXPECT_EQ(ActiveCount(*s.controller), 1);
    s.Advance(2.0f);
    EXPECT_EQ(ActiveCount(*s.controller), 3);
    s.Advance(3.0f);
    EXPECT_EQ(ActiveCount(*s.controller), 3);

    Enemy* victim = nullptr;
    for (Enemy* enemy : s.controller->enemiesPool.EnemiesPoolList)
        if (enemy->GetNode().ActiveSelf()) victim = enemy;
    victim->GetDamage(10000, AttackerType::Player);
    // One second for the spawn step plus a small margin. The kill leaves 2 alive, so reaching 3
    // means a replacement came; with the body still lying, 4 nodes are active.
    EXPECT_TRUE(s.RunUntil([&] { return s.controller->AliveCount() == 3; }, 1.05f));
    EXPECT_EQ(ActiveCount(*s.controller), 4) << "the dead one keeps lying";
    EXPECT_EQ(s.controller->KilledCount(), 1);
}

TEST_F(NightAttackTest, ANightWithNoKindOnOfferHasNoAttackersUntilAZoneOpens) {
    ring->IsLocked = true;  // only the start zone and the hub: the hub is no start zone
    Zone* hub = s.location->GetLocationZone(1);
    hub->IsLocked = true;
    StartNight();
    s.Advance(5.0f);
    EXPECT_EQ(ActiveCount(*s.controller), 0);

    // The night is not started again: the spawn loop has kept running and finds the opened zone.
    // Slot 0 is a Cat, the kind a Tree zone brings, and the ring lies at x = 12.
    ring->IsLocked = false;
    EXPECT_TRUE(s.RunUntil([&] { return ActiveCount(*s.controller) == 1; }, 1.05f));
    EXPECT_NEAR(s.controller->enemiesPool.EnemiesPoolList[0]->GetNode().Position().x, 12.0f, 1.0f);
}

// Each refused case differs from the open resource zone in one condition, so a failure points at
// the rule that broke. receives defaults to false, and only the accepted case sets it.
struct ZoneCase {
    const char* name;
    glm::vec3 at;
    ZoneVariant variant;
    bool hub, hubContent, locked;
    int buildings;
    bool receives = false;
};

class StartZoneTest : public NightAttackTest, public ::testing::WithParamInterface<ZoneCase> {};

TEST_P(StartZoneTest, ReceivesAttackersOnlyWhenNearOpenAndFree) {
    const ZoneCase& c = GetParam();
    // Locking the ring leaves the added zone as the only candidate. Four seconds are enough for
    // all three attackers, so the count is 3 or 0.
    ring->IsLocked = true;
    Zone* zone = s.AddZone(3, c.variant, c.at, c.locked);
    zone->IsHubZone = c.hub;
    zone->IsHubContentZone = c.hubContent;
    zone->ChildBuildCount = c.buildings;
    // The locked ring still brings its kind through the unlocked hub's Stone.
    StartNight();
    s.Advance(4.0f);
    EXPECT_EQ(ActiveCount(*s.controller), c.receives ? 3 : 0) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Zones, StartZoneTest,
    ::testing::Values(
        ZoneCase{"open resource zone", {12, 0, 6}, ZoneVariant::Tree, false, false, false, 0, true},
        ZoneCase{"farther than 25", {26, 0, 0}, ZoneVariant::Tree, false, false, false, 0},
        ZoneCase{"hub", {12, 0, 6}, ZoneVariant::Tree, true, false, false, 0},
        ZoneCase{"hub content", {12, 0, 6}, ZoneVariant::Tree, false, true, false, 0},
        ZoneCase{"with buildings", {12, 0, 6}, ZoneVariant::Tree, false, false, false, 1},
        ZoneCase{"bridge", {12, 0, 6}, ZoneVariant::Bridge, false, false, false, 0},
        ZoneCase{"locked", {12, 0, 6}, ZoneVariant::Tree, false, false, true, 0}),
    [](const auto& info) {
        std::string name = info.param.name;
        // GoogleTest takes only letters, digits and underscores here, so "hub content" becomes
        // hub_content. The cast is needed because isalnum is undefined for negative char values.
        for (char& ch : name)
            if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

TEST_F(NightAttackTest, AtDayTheLivingFleeAndTheDeadKeepLying) {
    StartNight();
    s.Advance(3.5f);
    std::vector<Enemy*> active;
    for (Enemy* enemy : s.controller->enemiesPool.EnemiesPoolList)
        if (enemy->GetNode().ActiveSelf()) active.push_back(enemy);
    ASSERT_EQ(active.size(), 3u);
    active[0]->GetDamage(10000, AttackerType::Tower);
    s.Advance(0.5f);
    s.SetNight(false);
    // SetNight only writes the record, so the event is raised by hand. The states are checked
    // without a tick in between: the change happens inside the raise.
    GlobalTimerEvents::TimeOfDayChangedAction.Raise(TimeOfDay::Day);
    EXPECT_EQ(active[1]->EnemyState, EnemyState::Escape);
    EXPECT_EQ(active[2]->EnemyState, EnemyState::Escape);
    EXPECT_EQ(active[0]->EnemyState, EnemyState::Dead);
    // They run home (where they rose) and burrow; the dead one lies on.
    EXPECT_TRUE(s.RunUntil(
        [&] { return !active[1]->GetNode().ActiveSelf() && !active[2]->GetNode().ActiveSelf(); }, 30.0f));
    EXPECT_TRUE(active[0]->GetNode().ActiveSelf());
    EXPECT_EQ(active[0]->EnemyState, EnemyState::Dead);
}

TEST_F(NightAttackTest, ThePortalAtNightRemovesEveryMonsterAndTheWaitingGuards) {
    Node* guardNode = s.Build(R"({"kind": "EnemyIdler", "position": [20, 0, 20],
                                  "settings": {"EnemyType": "Dog"}})");
    auto* guard = guardNode->GetComponent<EnemyIdler>();
    StartNight();
    s.Advance(3.5f);
    // The guard is built from its own scene kind and is not in the pool, so it is not counted here
    // and its node is checked separately.
    ASSERT_EQ(ActiveCount(*s.controller), 3);
    guard->GetDamage(10000, AttackerType::Player);
    s.Advance(0.5f);
    ASSERT_EQ(s.controller->queueSpidersToReserve.size(), 1u);

    EnemiesControllerEvents::ReserveAllSpidersAction.Raise();
    EXPECT_EQ(ActiveCount(*s.controller), 0);
    EXPECT_FALSE(guardNode->ActiveSelf());
    s.Advance(40.0f);  // past the guard's respawn delay and past the spawn loop's next second
    EXPECT_EQ(ActiveCount(*s.controller), 0);
    EXPECT_FALSE(guardNode->ActiveSelf());
}

}  // namespace
}  // namespace eh
