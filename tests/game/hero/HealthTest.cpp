/*
 * Checks how health changes on the hero and on a plain unit: healing, damage, death, respawn,
 * loading from the save record and the flinch from a bite. The tests run on a fresh
 * CombatTestScene whose hero has 100 health, and several compare the live value with the stored
 * one. HitPoints listens for floating numbers and CountedStats counts deaths, so effects that
 * leave no trace in the stats can be checked too.
 */
#include <gtest/gtest.h>

#include "CombatTestScene.h"
#include "game/core/HitPointControllerEvents.h"
#include "game/core/Joystick.h"
#include "game/core/PlayerControllerEvents.h"

namespace eh::test {
namespace {

// Records the floating numbers raised while it lives.
struct HitPoints {
    // The handler is registered under this object's address and captures it, so a HitPoints must
    // not be copied or moved while it listens.
    HitPoints() {
        HitPointControllerEvents::PlayHitPointAction.Add(
            this, [this](glm::vec3 at, int amount, glm::vec4, std::string) {
                shown.push_back({at, amount});
            });
    }
    // The event outlives the test, so without this removal a later raise would write into a
    // destroyed object.
    ~HitPoints() { HitPointControllerEvents::PlayHitPointAction.Remove(this); }
    struct Shown {
        glm::vec3 at;
        int amount;
    };
    std::vector<Shown> shown;
};

// A unit whose deaths the test counts.
class CountedStats : public HeroStats {
public:
    int deadCalls = 0;
    void Dead() override {
        // Counts first and then runs the normal death, so IsDead behaves as it does for any
        // HeroStats.
        ++deadCalls;
        HeroStats::Dead();
    }
};

class Health : public ::testing::Test, public CombatTestScene {};

TEST_F(Health, AddHealthShowsTheAmountOnlyWhenItStaysWithinTheMaximum) {
    struct Case {
        int start, add, health;
        bool numberShown;
    };
    // With a maximum of 100, 90 + 5 gives 95 and shows a number. 98 + 5 would be 103, so it stops
    // at 100 and shows none. 95 + 5 lands exactly on 100 and still counts as within.
    for (const Case c : {Case{90, 5, 95, true}, Case{98, 5, 100, false}, Case{95, 5, 100, true}}) {
        SCOPED_TRACE(testing::Message() << c.start << " + " << c.add);
        stats->SetHealth(c.start);
        // Created after SetHealth and anew for each case, so only numbers raised by AddHealth are
        // recorded.
        HitPoints hitPoints;
        stats->AddHealth(c.add);
        EXPECT_EQ(stats->Health, c.health);
        EXPECT_EQ(storage.concretePlayerData->CurrencyHealth, c.health) << "kept in the record while in play";
        ASSERT_EQ(hitPoints.shown.size(), c.numberShown ? 1u : 0u);
        if (c.numberShown) {
            EXPECT_EQ(hitPoints.shown[0].amount, c.add);
            EXPECT_FLOAT_EQ(hitPoints.shown[0].at.y, hero->Position().y + 2.0f);
        }
    }
}

TEST_F(Health, DamageShowsMinusTheAmountOneUnitUpAndIsKeptOnlyWhileInPlay) {
    HitPoints hitPoints;
    stats->Damage(12, nullptr);
    EXPECT_EQ(stats->Health, 88);
    EXPECT_EQ(storage.concretePlayerData->CurrencyHealth, 88);
    ASSERT_EQ(hitPoints.shown.size(), 1u);
    EXPECT_EQ(hitPoints.shown[0].amount, -12);
    EXPECT_FLOAT_EQ(hitPoints.shown[0].at.y, hero->Position().y + 1.0f);

    // Out of play, the live value drops from 88 to 80 while the record stays at 88.
    registry.InGame = false;
    stats->Damage(8, nullptr);
    EXPECT_EQ(stats->Health, 80);
    EXPECT_EQ(storage.concretePlayerData->CurrencyHealth, 88);
}

TEST_F(Health, DamageAtZeroCallsDeadAgain) {
    Node* n = scene.CreateNode("Fence");
    auto* unit = AddWired<CountedStats>(*n, assets);
    // The blow is larger than the unit's health, which stops at zero and does not go negative.
    unit->Damage(150, nullptr);
    EXPECT_EQ(unit->Health, 0);
    EXPECT_TRUE(unit->IsDead);
    unit->Damage(1, nullptr);
    EXPECT_EQ(unit->Health, 0);
    // One call came from the killing blow and one from the blow at zero, so code in Dead must cope
    // with being run again.
    EXPECT_EQ(unit->deadCalls, 2);
    unit->Config();
    EXPECT_FALSE(unit->IsDead);
    EXPECT_EQ(unit->Health, unit->MaxHealth);
}

TEST_F(Health, TheHeroRespawnsAtFullHealthOnEveryDeathEvenAtZero) {
    FakeEnemy* monster = AddMonster({0, 0, 3});
    hero->SetPosition({4, 0, 4});
    // No frame runs between the blow and the checks, so death, refill and return to the spawn
    // point all happen inside this call.
    stats->Damage(150, monster);
    EXPECT_EQ(stats->deaths, 1);
    EXPECT_EQ(stats->Health, 100);
    EXPECT_FALSE(stats->IsDead);
    EXPECT_EQ(storage.concretePlayerData->CurrencyHealth, 100);
    EXPECT_EQ(hero->Position(), glm::vec3(0, 0, -10)) << "back at the spawn point";

    hero->SetPosition({4, 0, 4});
    // Setting health to zero is not a death in itself; the count reaches 2 only with the blow that
    // follows.
    stats->SetHealth(0);
    stats->Damage(1, monster);
    EXPECT_EQ(stats->deaths, 2);
    EXPECT_EQ(stats->Health, 100);
    EXPECT_EQ(hero->Position(), glm::vec3(0, 0, -10));
    EXPECT_EQ(stats->bitesTaken, 2);
}

TEST_F(Health, OnlyDamageFromAMonsterCountsAsABite) {
    stats->Damage(1, nullptr);
    stats->Damage(1, AddMonster({0, 0, 3}));
    EXPECT_EQ(stats->bitesTaken, 1);
}

TEST_F(Health, ConfigTakesTheStoredHealthAsItIs) {
    // 140 is above the maximum of 100 on purpose: loading does not cut it down.
    storage.concretePlayerData->CurrencyHealth = 140;
    stats->Config();
    EXPECT_EQ(stats->MaxHealth, 100);
    EXPECT_EQ(stats->Health, 140);
}

TEST_F(Health, ABiteFlinchesTheLivingHeroOnly) {
    int flashes = 0;
    PlayerControllerEvents::PlayDamagedEffectAction.Add(this, [&flashes] { ++flashes; });
    stats->DamagePushFrom({0, 0, 2});
    EXPECT_EQ(flashes, 1);
    EXPECT_EQ(animation->animator.TriggerCount(animation->HitKey), 1);
    // The flag is set by hand because a killing blow would respawn the hero and clear it again.
    stats->IsDead = true;
    stats->DamagePushFrom({0, 0, 2});
    EXPECT_EQ(flashes, 1);
    PlayerControllerEvents::PlayDamagedEffectAction.Remove(this);
}

TEST_F(Health, TheHeroIsAMonstersTargetUnderItsBody) {
    // The location finds a target by its collider, and the hero is registered under its mover's
    // capsule.
    EXPECT_EQ(location->EnemiesTarget.Get(mover->Capsule()), controller);
    EXPECT_EQ(controller->TargetTransform(), hero);
    EXPECT_EQ(controller->PlayerStats(), stats);
    FakeEnemy* monster = AddMonster({0, 0, 3});
    controller->SetCurrencyEnemy(monster);
    registry.CurrencyJoystick = nullptr;
    // 200 exceeds the monster's 100 health, so it dies while it is still the hero's current enemy.
    monster->stats->Damage(200, nullptr);
    // The frame step lets go of a monster that died while after the hero; it needs a joystick.
    Node* stick = scene.CreateNode("Joystick");
    stick->SetActive(false);
    AddWired<Joystick>(*stick, assets);
    stick->SetActive(true);
    Advance(0.05f);
    EXPECT_EQ(controller->CurrencyEnemy(), nullptr);
}

}  // namespace
}  // namespace eh::test
