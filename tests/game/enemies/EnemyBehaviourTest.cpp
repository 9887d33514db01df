/*
 * Plays out what a single monster does: rising, turning, biting, walking, dying, and for guards
 * returning home and coming back to life. EnemyTestScene releases the monsters and supplies
 * targets with 1000 health, and the tests then move time forward and look at state, health and
 * position. Several tests switch the walking agent off so that distance stays fixed and only
 * facing and timing matter. Guards come from scene data instead of a release and need the
 * controller to exist first.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "EnemyTestScene.h"
#include "engine/nav/NavAgent.h"
#include "game/core/ResourcePoolControllerEvents.h"
#include "game/core/Tags.h"
#include "game/enemies/EnemyIdler.h"
#include "game/enemies/EnemyInventory.h"
#include "game/resources/SpiderMine.h"

namespace eh {
namespace {

using test::EnemyTestScene;
using test::TestTarget;

// Turns the monster so that its facing is `degrees` away from the direction to the point.
void FaceAwayFrom(Enemy& enemy, glm::vec3 point, float degrees) {
    const glm::vec3 to = point - enemy.GetNode().Position();
    const float yaw = std::atan2(to.x, to.z) + glm::radians(degrees);
    enemy.facing->SetRotation(glm::angleAxis(yaw, glm::vec3(0, 1, 0)));
}

class EnemyBehaviourTest : public ::testing::Test {
protected:
    // A monster standing still where it rose (no agent walk: its target is within reach).
    Enemy* Risen(glm::vec3 at = {0, 0, 0}) {
        Enemy* enemy = s.Release(EnemyType::Cat, at);
        s.Advance(1.1f);  // the rising
        return enemy;
    }

    EnemyTestScene s;
};

// When bitesAtOnce is false, the monster has to turn before its first bite.
struct BiteCase {
    float awayDegrees;
    bool bitesAtOnce;
};

class BiteAngleTest : public EnemyBehaviourTest, public ::testing::WithParamInterface<BiteCase> {};

// At 3.4 units (within the default 3.5) a monster facing 30 degrees away bites; facing 60 degrees
// away it turns first and bites once within 45 degrees.
TEST_P(BiteAngleTest, BitesWithinTheAngleAndTurnsOtherwise) {
    Enemy* enemy = Risen();
    TestTarget* hero = s.AddTarget("Hero", {3.4f, 0, 0});
    const float away = GetParam().awayDegrees;
    FaceAwayFrom(*enemy, hero->GetNode().Position(), away);
    // With the agent off the distance stays at 3.4, so the angle alone decides between biting and
    // turning.
    enemy->agent->SetAgentEnabled(false);  // stands where it is
    enemy->ChangeTarget(hero);
    ASSERT_TRUE(s.RunUntil([&] { return enemy->LandedBites() == 1; }, 2.0f));
    // A bite does not turn it, so the angle it bit at is the angle it decided at.
    const glm::vec3 to = glm::normalize(hero->GetNode().Position() - enemy->GetNode().Position());
    // The angle between facing and target comes from the dot product of two unit vectors.
    const float angle = glm::degrees(std::acos(glm::dot(to, glm::normalize(enemy->Forward()))));
    if (GetParam().bitesAtOnce) {
        EXPECT_NEAR(angle, away, 0.5f);
    } else {
        EXPECT_LE(angle, enemy->angleAttack);
        // From 60 degrees it must have come under 55 as well as within its attack angle, so a bite
        // taken without turning would fail here.
        EXPECT_LT(angle, away - 5.0f) << "it turned first";
    }
    EXPECT_EQ(hero->stats->Health, 1000 - 3);
}

INSTANTIATE_TEST_SUITE_P(Angles, BiteAngleTest,
                         ::testing::Values(BiteCase{30.0f, true}, BiteCase{60.0f, false}));

TEST(EnemyBiteTest, BitesOncePerAnimationAndAtMostOncePerAttackStep) {
    struct Case {
        float clip;
        float attacDuration;
    };
    for (const Case c : {Case{0.0f, 0.0f}, Case{1.2f, 0.5f}}) {
        EnemyTestScene fresh;
        // Changed before the release, so that the monster starts with these values.
        fresh.catalogue.enemies[0].Settings.attackClipLength = c.clip;
        fresh.catalogue.enemies[0].Settings.attacDuration = c.attacDuration;
        Enemy* enemy = fresh.Release(EnemyType::Cat, {0, 0, 0});
        fresh.Advance(1.1f);
        TestTarget* hero = fresh.AddTarget("Hero", {1.0f, 0, 0});
        FaceAwayFrom(*enemy, hero->GetNode().Position(), 0.0f);
        enemy->agent->SetAgentEnabled(false);
        const float seconds = 7.0f;
        fresh.Advance(seconds);
        // Read from the monster and not from the case, because the case with both settings at 0
        // gives no usable period.
        const float period = std::max(enemy->durationAttack, enemy->animationAttackLangth);
        // With a period of 1.2 s, 7 s allow at most 5 + 1 = 6 bites. If each also waits an attack
        // step of 0.5 s, at least 4 - 1 = 3 must land.
        EXPECT_LE(enemy->LandedBites(), static_cast<int>(seconds / period) + 1) << c.clip;
        EXPECT_GE(enemy->LandedBites(), static_cast<int>(seconds / (period + enemy->durationAttack)) - 1)
            << c.clip;
    }
}

TEST(EnemyBiteTest, AFenceSectionTakesTheWallDamageAndTheHeroTheOther) {
    struct Case {
        bool wall;
        int damage;
    };
    // The wall damage of 5 comes on top of the ordinary 3.
    for (const Case c : {Case{false, 3}, Case{true, 3 + 5}}) {
        EnemyTestScene fresh;
        Enemy* enemy = fresh.Release(EnemyType::Cat, {0, 0, 0});
        fresh.Advance(1.1f);
        TestTarget* target = fresh.AddTarget("Target", {1.0f, 0, 0});
        // The tag alone makes the target count as a fence section; stats and place are the same in
        // both cases.
        if (c.wall) target->GetNode().tag = Tags::Wall();
        FaceAwayFrom(*enemy, target->GetNode().Position(), 0.0f);
        enemy->agent->SetAgentEnabled(false);
        ASSERT_TRUE(fresh.RunUntil([&] { return enemy->LandedBites() == 1; }, 3.0f));
        EXPECT_EQ(target->stats->Health, 1000 - c.damage) << c.wall;
    }
}

TEST_F(EnemyBehaviourTest, WalksToItsTargetAndBitesIt) {
    Enemy* enemy = Risen({-10, 0, 0});
    TestTarget* hero = s.AddTarget("Hero", {10, 0, 0});
    // The two start 20 units apart, so a bite within the limit proves that it walked there.
    EXPECT_TRUE(s.RunUntil([&] { return enemy->LandedBites() > 0; }, 15.0f));
    EXPECT_EQ(enemy->spiderTarget, hero);
    EXPECT_LT(hero->stats->Health, 1000);
}

TEST_F(EnemyBehaviourTest, KilledItGivesBackWhatItStoleWithAtMostFifteenIcons) {
    int icons = 0;
    ResourcePoolControllerEvents::PlayResourceMoveWithJumpAction.Add(
        this, [&](glm::vec3, Node*, ResourceType, ResourcePoolControllerEvents::Callback, bool, float) {
            ++icons;
        });
    Enemy* enemy = Risen();
    // More than 15, so the cap on icons shows while the full 20 still reach the hero's inventory.
    enemy->AddStolenResource(ResourceType::Wood, 20);
    enemy->GetDamage(10000, AttackerType::Player);
    s.Advance(0.2f);
    // Removed before the checks, because the handler refers to the local counter.
    ResourcePoolControllerEvents::PlayResourceMoveWithJumpAction.Remove(this);
    EXPECT_EQ(s.storage.concretePlayerData->playerInventory.GetResourceCount(ResourceType::Wood), 20);
    EXPECT_EQ(icons, 15);
    EXPECT_TRUE(enemy->enemyInventory->inventoryItems.empty());
    EXPECT_EQ(enemy->EnemyState, EnemyState::Dead);
}

TEST_F(EnemyBehaviourTest, ADeadBodyLiesAMinuteAsAMineThenSinks) {
    Enemy* enemy = Risen({5, 0, 5});
    enemy->GetDamage(10000, AttackerType::Player);
    s.Advance(1.0f);
    ASSERT_TRUE(enemy->spiderMine->GetNode().ActiveInHierarchy());
    EXPECT_FALSE(enemy->spiderMine->Destructed) << "the body can be mined";
    // 59 s after death the body still lies at ground level. By 60.5 s it has sunk more than half a
    // unit, and within one more second its node is off.
    s.Advance(58.0f);
    EXPECT_TRUE(enemy->GetNode().ActiveSelf());
    EXPECT_NEAR(enemy->GetNode().Position().y, 0.0f, 0.01f);
    s.Advance(1.5f);
    EXPECT_LT(enemy->GetNode().Position().y, -0.5f) << "sinking";
    EXPECT_TRUE(s.RunUntil([&] { return !enemy->GetNode().ActiveSelf(); }, 1.0f));
}

TEST_F(EnemyBehaviourTest, MiningTheBodyAwayReturnsTheMonsterToThePool) {
    Enemy* enemy = Risen();
    enemy->GetDamage(10000, AttackerType::Player);
    s.Advance(0.5f);
    // Hits of 1 until the mine's health is used up. The node goes inactive with the last one, with
    // no frame in between.
    for (int hit = 0; hit < enemy->spiderMine->fullHealth; ++hit)
        enemy->spiderMine->StartMine(1, s.heroNode, true);
    EXPECT_FALSE(enemy->GetNode().ActiveSelf());
}

TEST_F(EnemyBehaviourTest, APathThatStopsBeingCompleteDropsTheTargetWithinTenSeconds) {
    Enemy* enemy = Risen({-30, 0, 0});
    TestTarget* hero = s.AddTarget("Hero", {30, 0, 0});
    // The target is moved only once the monster is walking towards it, so the path was complete
    // before it broke.
    ASSERT_TRUE(s.RunUntil(
        [&] { return enemy->spiderTarget == hero && enemy->EnemyState == EnemyState::Move; }, 2.0f));
    hero->GetNode().SetPosition({0, 0, 60});  // onto the island no path reaches
    s.Advance(0.5f);
    EXPECT_TRUE(s.RunUntil([&] { return enemy->spiderTarget == nullptr; }, 10.0f));
}

class GuardTest : public EnemyBehaviourTest {
protected:
    // The controller is made before the guard wakes, and the 1.2 s give the guard time to get
    // going. The position is written into the data, so it is also the guard's home.
    EnemyIdler* Guard(glm::vec3 at) {
        s.MakeController();
        Node* node = s.Build(R"({"kind": "EnemyIdler", "position": [)" + std::to_string(at.x) + ", 0, " +
                             std::to_string(at.z) + R"(], "settings": {"EnemyType": "Dog"}})");
        s.Advance(1.2f);
        return node->GetComponent<EnemyIdler>();
    }
};

TEST_F(GuardTest, IgnoresTheHeroFourUnitsAwayChasesItCloserAndGivesUpBeyondForty) {
    EnemyIdler* guard = Guard({0, 0, 0});
    // 4.2 units is just out of its notice and 3.5 below is within it.
    TestTarget* hero = s.AddTarget("Hero", {4.2f, 0, 0});
    s.Advance(3.0f);
    EXPECT_EQ(guard->spiderTarget, nullptr);
    EXPECT_EQ(guard->LandedBites(), 0);

    hero->GetNode().SetPosition({3.5f, 0, 0});
    EXPECT_TRUE(s.RunUntil([&] { return guard->spiderTarget == hero; }, 2.0f));
    EXPECT_TRUE(s.RunUntil([&] { return guard->LandedBites() > 0; }, 5.0f)) << "it came up and bit";

    // About 46 units from the guard's home at the origin.
    hero->GetNode().SetPosition({-35.0f, 0, 30.0f});  // farther than 40
    guard->ChangeState(EnemyState::Move);
    EXPECT_TRUE(s.RunUntil([&] { return guard->spiderTarget == nullptr; }, 2.0f));
    s.Advance(10.0f);
    EXPECT_LT(glm::distance(guard->GetNode().Position(), guard->spawnPoint), 3.0f) << "back home";
    // It gave up the chase but was not put away: it stays active at its place.
    EXPECT_TRUE(guard->GetNode().ActiveSelf());
}

TEST_F(GuardTest, AKilledGuardComesBackAtItsOwnPlaceAfterTheCoinDelay) {
    EnemyIdler* guard = Guard({8, 0, 8});
    // Almost 4.5 units from home, so the 0.6 allowed below tells a return to its own place from
    // rising where it died.
    guard->GetNode().SetPosition({10, 0, 12});  // wandered off
    guard->GetDamage(10000, AttackerType::Player);
    // The delay is 30 s: at 29 s it is still dead, and at 30.5 s it is back with full health.
    s.Advance(29.0f);
    EXPECT_EQ(guard->EnemyState, EnemyState::Dead);
    s.Advance(1.5f);
    EXPECT_NE(guard->EnemyState, EnemyState::Dead);
    EXPECT_TRUE(guard->GetNode().ActiveSelf());
    EXPECT_NEAR(glm::distance(guard->GetNode().Position(), glm::vec3(8, 0, 8)), 0.0f, 0.6f);
    EXPECT_EQ(guard->spiderStats->Health, guard->spiderStats->MaxHealth);
}

// Guards wake in play when their zone opens: they keep the guards' health and damage, never the
// night attackers' (which would leave a boss with an attacker's few points).
TEST_F(GuardTest, AGuardWokenInPlayHasTheGuardsHealthAndDamage) {
    // Set before the guard is built, because it takes its health and damage when it wakes.
    s.catalogue.EnemiesBalance.baseHealthLocation = 90;
    s.catalogue.EnemiesBalance.baseDamageLocation = 7;
    EnemyIdler* guard = Guard({8, 0, 8});
    EXPECT_EQ(guard->spiderStats->MaxHealth, 90);
    EXPECT_EQ(guard->spiderStats->Health, 90);
    EXPECT_EQ(guard->SpiderDamage, 7);
}

TEST_F(GuardTest, WithoutAutoRespawnAKilledGuardWaitsDead) {
    EnemyIdler* guard = Guard({8, 0, 8});
    guard->AutoRespawn = false;
    guard->GetDamage(10000, AttackerType::Player);

    // One second past the delay after which a guard with AutoRespawn would be back.
    s.Advance(31.0f);
    EXPECT_EQ(guard->EnemyState, EnemyState::Dead);
    // The dead guard is held in the controller's queue instead.
    EXPECT_EQ(s.controller->queueSpidersToReserve.size(), 1u);
}

}  // namespace
}  // namespace eh
