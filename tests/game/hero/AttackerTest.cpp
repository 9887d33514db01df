/*
 * Checks how an attacker lists, chooses and hits monsters, counts kills, and reacts to boosters
 * and the time of day. Monsters enter its list through the detector or by a direct Attack call; it
 * then chooses a target and throws or strikes by distance. Tests use either the hero's attacker
 * from the combat scene or a guard of their own 100 units away, and let time pass before reading
 * the outcome of a choice.
 */
#include <gtest/gtest.h>

#include "CombatTestScene.h"
#include "engine/device/Log.h"
#include "game/core/GlobalTimerEvents.h"

namespace eh::test {
namespace {

// An attacker that would shoot at anything; only the choice step's own reach limits it.
class ReachAnyAttacker : public Attacker {
public:
    // The stock check drops a monster 0.3 beyond the radius, so without this override the choice's
    // own slack could not be seen.
    bool CanShootToTarget(IEnemy*, float) override { return true; }
};

class Attacking : public ::testing::Test, public CombatTestScene {
protected:
    // A guard post away from the hero with an attacker of its own that throws nothing.
    template <class A = Attacker>
    A* AddGuard(glm::vec3 at) {
        Node* n = scene.CreateNode("Guard");
        n->SetActive(false);
        n->SetPosition(at);
        A* guard = AddWired<A>(*n, assets);
        SetUpAttacker(*guard, *n, AttackerType::Tower);
        guard->spearPool.spearTemplate.clear();
        n->SetActive(true);
        return guard;
    }
};

TEST_F(Attacking, AMonsterAtTheRadiusIsShotAndOneBeyondIsDroppedThoughTheChoiceAllowsHalfAUnit) {
    struct Case {
        const char* what;
        float distance;
        bool reachAny;
        bool chosen, stillListed;
    };
    // The choice allows 0.5 beyond the radius, while CanShootToTarget allows less. At +0.3 the
    // stock check drops the monster from the list; at +0.4 the override lets it through and 0.4 is
    // within the slack; at +0.6 it is not chosen but stays listed, as the override does not reject
    // it.
    const Case cases[] = {
        {"exactly at the radius", kReach, false, true, true},
        {"0.3 beyond is dropped by CanShootToTarget", kReach + 0.3f, false, false, false},
        {"0.4 beyond passes the choice's own slack", kReach + 0.4f, true, true, true},
        {"0.6 beyond is past the choice's slack", kReach + 0.6f, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const glm::vec3 post{100, 0, 0};
        Attacker* guard = c.reachAny ? AddGuard<ReachAnyAttacker>(post) : AddGuard(post);
        // The test reports the monster itself; the detector would report it again every step.
        guard->detectorCollider->GetNode().SetActive(false);
        FakeEnemy* monster = AddMonster(post + glm::vec3(0, 0, c.distance));
        // Set by hand so that hiding it can be observed when the monster is dropped.
        monster->targetedMarker = true;
        Advance(0.05f);
        guard->Attack(monster);
        Advance(0.15f);
        EXPECT_EQ(guard->EnemyTarget(), c.chosen ? monster : nullptr);
        EXPECT_EQ(guard->SpidersInRadius(), c.stillListed);
        EXPECT_EQ(monster->targetedMarker, c.stillListed) << "a dropped monster's marker is hidden";
        // Later cases use the same post, so this pair must be out of the way before the next one
        // is built.
        guard->GetNode().SetActive(false);
        monster->GetNode().SetActive(false);
    }
}

TEST_F(Attacking, OfTwoMonstersAtEqualDistanceTheFirstReportedIsChosen) {
    const glm::vec3 post{100, 0, 0};
    Attacker* guard = AddGuard(post);
    guard->detectorCollider->GetNode().SetActive(false);
    FakeEnemy* left = AddMonster(post + glm::vec3(-3, 0, 0));
    FakeEnemy* right = AddMonster(post + glm::vec3(3, 0, 0));
    Advance(0.05f);
    // Both orders are tried, so neither side nor order of creation can explain the result.
    for (FakeEnemy* first : {right, left}) {
        guard->spidersInRadius.clear();
        guard->Attack(first);
        guard->Attack(first == right ? left : right);
        guard->Attack(first);  // listed once
        EXPECT_EQ(guard->spidersInRadius.size(), 2u);
        Advance(1.2f);  // past a whole attack
        EXPECT_EQ(guard->EnemyTarget(), first);
    }
}

TEST_F(Attacking, TheDetectorListsOnlyLivingMonstersTaggedEnemy) {
    attacker->SetEnabled(false);  // keep the list as the detector leaves it
    // Each of the three others fails in one respect: no health, wrong tag, or 9 units away. The
    // tag is changed before time moves, so the detector meets that monster already untagged.
    FakeEnemy* living = AddMonster({0, 0, 4});
    FakeEnemy* dead = AddMonster({2, 0, 4}, 0);
    FakeEnemy* untagged = AddMonster({-2, 0, 4});
    untagged->GetNode().tag = "Untagged";
    FakeEnemy* far = AddMonster({0, 0, 9});
    Advance(0.1f);
    EXPECT_EQ(attacker->spidersInRadius, std::vector<IEnemy*>{living});
    (void)dead;
    (void)far;
}

TEST_F(Attacking, ThrownSpearsTakeTheDamageFactorAndCloseBlowsDoNot) {
    struct Case {
        const char* what;
        float distance, factor;
        int damage;
    };
    // The base hit is 7. Thrown with factor 1.5 it would be 10.5 and is dealt as 10, so the half
    // is not rounded up; a close blow stays at 7.
    const Case cases[] = {
        {"thrown, factor 1.5", 4.0f, 1.5f, 10},
        {"close blow, factor 1.5", 1.5f, 1.5f, 7},
        {"thrown, factor 1", 4.0f, 1.0f, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        attacker->multiplayDamage = c.factor;
        FakeEnemy* monster = AddMonster({0, 0, c.distance});
        ASSERT_TRUE(RunUntil([&] { return monster->Health() < 100; }, 3.0f));
        EXPECT_EQ(100 - monster->Health(), c.damage);
        EXPECT_EQ(monster->whoAttack, AttackerType::Player);
        EXPECT_EQ(monster->target, controller) << "a hit monster turns on the hero";
        monster->GetNode().SetActive(false);
        // Lets the running attack finish so that it does not reach into the next case.
        Advance(1.5f);
    }
}

TEST_F(Attacking, TheHeroFacesItsTargetWithTheToolForTheDistance) {
    FakeEnemy* monster = AddMonster({0, 0, 4});
    ASSERT_TRUE(RunUntil([&] { return controller->ShootTarget != nullptr; }, 1.0f));
    EXPECT_EQ(controller->ShootTarget, &monster->GetNode());
    EXPECT_TRUE(monster->targetedMarker);
    EXPECT_TRUE(attacker->ActiveAttacker);
    EXPECT_TRUE(
        RunUntil([&] { return animation->animator.TriggerCount(animation->TakeDamageKey) > 0; }, 1.0f))
        << "the throw";
    // Moving the same monster from 4 to 1.5 units makes the hero change from the throw to the axe
    // without losing its target first.
    monster->GetNode().SetPosition({0, 0, 1.5f});
    ASSERT_TRUE(
        RunUntil([&] { return animation->animator.TriggerCount(animation->TakeDamageTreeKey) > 0; }, 3.0f));
    EXPECT_EQ(controller->HeroToolType, HeroToolType::Axe);

    monster->GetNode().SetActive(false);
    ASSERT_TRUE(RunUntil([&] { return controller->ShootTarget == nullptr; }, 3.0f));
    EXPECT_FALSE(attacker->ActiveAttacker);
    EXPECT_FALSE(monster->targetedMarker);
}

TEST_F(Attacking, TheHeroAttacksOnEveryPassNotEverySecondOne) {
    struct Case {
        const char* what;
        float distance;
    };
    for (const Case c : {Case{"throws, one a second", 4.0f}, Case{"close blows", 1.5f}}) {
        SCOPED_TRACE(c.what);
        attackSpeed = nearAttackSpeed = 1.0f;
        // A health of 1000 outlasts the case. Each hit takes 7, so the loss divided by 7 counts
        // the hits; a fifth would come only at 6.4 s.
        FakeEnemy* monster = AddMonster({0, 0, c.distance}, 1000);
        Advance(6.05f);
        // Hits at 0, 1.6, 3.2 and 4.8 s (a pass is a wind-up of 0.5-0.6 s and a recovery of 1 s);
        // losing every second pass would leave two.
        EXPECT_GE((1000 - monster->Health()) / 7, 4);
        monster->GetNode().SetActive(false);
        Advance(2.0f);
    }
}

TEST_F(Attacking, KillsCountTheHitsThatBringAMonsterToZero) {
    // Hits of 7 take 12 to 5 and then to 0. The first turns the monster on the hero, the second
    // kills it, which gives one kill and one change of target.
    FakeEnemy* monster = AddMonster({0, 0, 1.5f}, 12);
    ASSERT_TRUE(RunUntil([&] { return monster->Health() == 0; }, 3.0f));
    EXPECT_EQ(attacker->kills, 1);
    EXPECT_EQ(monster->changeTargetCalls, 1) << "a killed monster does not turn on the hero";
    attacker->DealDamage(*monster, 5, AttackerType::Player);
    EXPECT_EQ(attacker->kills, 1);
}

TEST_F(Attacking, ASecondDamageBoosterWhileOneRunsIsIgnored) {
    LogCapture log;
    boosters.boosters.push_back(
        {.boosterType = BoosterType::Damage, .multiplayParameter = 1.5f, .durationBooster = 10});
    attacker->BoostAttack();
    EXPECT_FLOAT_EQ(attacker->multiplayDamage, 1.5f);
    EXPECT_TRUE(log.Contains("<color=green> Boost Damage</color> Have 1\t\t multiplay 1.5"));
    Advance(6.0f);
    // This call comes 6 s into a 10 s booster. Had it restarted the time, the factor would last to
    // 16 s, but at 10.1 s it is already back to 1.
    attacker->BoostAttack();
    Advance(4.1f);
    EXPECT_FLOAT_EQ(attacker->multiplayDamage, 1.0f) << "ends when the first one ends";
    EXPECT_EQ(log.Count("Boost Damage"), 1u);
    attacker->BoostAttack();
    EXPECT_FLOAT_EQ(attacker->multiplayDamage, 1.5f) << "a new one after the first has ended";
}

TEST_F(Attacking, EveryChangeOfTheTimeOfDayMakesAnAttackerActive) {
    Attacker* guard = AddGuard({100, 0, 0});
    guard->ActiveAttacker = false;
    GlobalTimerEvents::TimeOfDayChangedAction.Raise(TimeOfDay::Night);
    EXPECT_TRUE(guard->ActiveAttacker);
}

TEST_F(Attacking, UpdateTriggerSwitchesTheReachOffAndOnAgain) {
    Attacker* guard = AddGuard({100, 0, 0});
    // The call itself leaves the collider on. It is off by 0.12 s and on again by 0.24 s, so code
    // that reads it straight after the call sees no change yet.
    guard->UpdateTrigger();
    EXPECT_TRUE(guard->detectorCollider->enabled());
    Advance(0.12f);
    EXPECT_FALSE(guard->detectorCollider->enabled());
    Advance(0.12f);
    EXPECT_TRUE(guard->detectorCollider->enabled());
}

}  // namespace
}  // namespace eh::test
