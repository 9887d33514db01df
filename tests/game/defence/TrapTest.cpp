/*
 * Follows a trap from unbuilt through paid levels, destruction, repair and loading, and measures
 * what it does to monsters on it. The fixture builds the trap at the origin, where the hero
 * already stands, so the hero's contact can start a payment as soon as time runs. The trap takes
 * its level from the player record when the loaded event is raised, which is why the tests raise
 * it before they set a level or advance time.
 */
#include <gtest/gtest.h>

#include "DefenceTestScene.h"
#include "game/contracts/IHealthBar.h"
#include "game/contracts/StatusBar.h"
#include "game/core/GameManagerEvents.h"
#include "game/defence/Trap.h"
#include "game/defence/TrapStats.h"

namespace eh::test {
namespace {

// A trap at the hero's feet: levels 0..3, each level's price and repair price in wood (and rock).
constexpr const char* kTrap = R"({
  "kind": "Trap", "name": "Trap",
  "settings": {
    "TrapType": "Trap_02",
    "health": [40, 40, 60, 80],
    "buildUpgradeResources": [{"Wood": 3, "Rock": 1}, {"Wood": 2}, {"Wood": 2}, {}],
    "buildRepairResources": [{"Wood": 1}, {"Wood": 1}, {"Wood": 2}, {"Wood": 3}]
  },
  "children": [{"kind": "HealthBar", "name": "HealthBarPoint", "position": [0, 1.8, 0]}]
})";

class TrapTest : public ::testing::Test, public DefenceTestScene {
protected:
    void SetUp() override {
        trap = Build(kTrap)->GetComponent<Trap>();
        ASSERT_NE(trap, nullptr);
    }
    void Load() { GameManagerEvents::PlayerLoadedAction.Raise(); }
    // The load comes first because it sets the level from the record and would undo a level raised
    // before it.
    void BuildAt(int level) {
        Load();
        trap->LevelUp(level);
        trap->EnableTrap(true);
    }
    // Looked up afresh on each call, and null while the record holds no entry for this trap.
    const PlayerTrap* Record() {
        return storage.concretePlayerData->GetCurrencyWorld(WorldType::Basic)
            .WorldTraps.GetTrapData(TrapType::Trap_02);
    }

    Trap* trap = nullptr;
};

// A blow takes 5 and lands every half second, so a monster on the trap loses 10 in a second. One
// at exactly 2.0 is already out of reach, while one at 1.9 is hurt.
TEST_F(TrapTest, HurtsEveryMonsterStandingOnItEveryHalfSecondAndDropsThoseFartherThanTwo) {
    struct Case {
        const char* what;
        std::vector<float> distances;
        std::vector<int> lostAfterOneSecond;
    };
    for (const Case& c :
         {Case{"one monster", {1.5f}, {10}}, Case{"several monsters", {0.3f, 1.2f, 1.9f}, {10, 10, 10}},
          Case{"one at 2.0 beside one on it", {2.0f, 1.0f}, {0, 10}}}) {
        SCOPED_TRACE(c.what);
        DefenceTestScene scene;
        Trap* t = scene.Build(kTrap)->GetComponent<Trap>();
        GameManagerEvents::PlayerLoadedAction.Raise();
        t->LevelUp(1);
        t->EnableTrap(true);
        std::vector<FakeEnemy*> monsters;
        for (float d : c.distances)
            monsters.push_back(scene.AddMonster({d, 0, 0}));
        // 26 frames, one past the first blow at 0.5 s. The expected loss is half of that after a
        // full second.
        scene.Advance(0.52f);
        for (std::size_t i = 0; i < monsters.size(); ++i)
            EXPECT_EQ(monsters[i]->Health(), 100 - c.lostAfterOneSecond[i] / 2)
                << "after one blow, monster " << i;
        scene.Advance(0.5f);
        for (std::size_t i = 0; i < monsters.size(); ++i) {
            EXPECT_EQ(monsters[i]->Health(), 100 - c.lostAfterOneSecond[i]) << "monster " << i;
            if (c.lostAfterOneSecond[i] > 0) {
                EXPECT_EQ(monsters[i]->whoAttack, AttackerType::Trap);
            }
        }
        // The monster out of reach must also have been taken off the trap's list, not merely
        // spared.
        EXPECT_EQ(t->enemiesInZone.size(),
                  std::count_if(c.lostAfterOneSecond.begin(), c.lostAfterOneSecond.end(),
                                [](int lost) { return lost > 0; }));
    }
}

TEST_F(TrapTest, AnUnbuiltOrDestroyedTrapHurtsNobody) {
    Load();
    trap->EnableTrap(true);  // level 0
    FakeEnemy* monster = AddMonster({1.0f, 0, 0});
    Advance(1.1f);
    EXPECT_EQ(monster->Health(), 100) << "level 0";
    trap->LevelUp(2);
    trap->DestroyTrap();
    // Put on the list by hand, so only the destroyed state can be what spares it.
    trap->AddEnemyToZone(monster);
    Advance(1.1f);
    EXPECT_EQ(monster->Health(), 100) << "destroyed";
}

TEST_F(TrapTest, ABlowThatBringsAMonsterToZeroIsOneKillAndShowsItsNumber) {
    BuildAt(1);
    HitPoints hitPoints;
    // 5 health is exactly one blow. The 1.6 s leave time for three passes, of which only the first
    // may count and show a number.
    FakeEnemy* monster = AddMonster({1.0f, 0, 0}, 5);
    Advance(1.6f);
    EXPECT_EQ(monster->Health(), 0);
    EXPECT_EQ(trap->kills, 1) << "later passes drop the dead monster without counting it again";
    ASSERT_EQ(hitPoints.shown.size(), 1u);
    EXPECT_EQ(hitPoints.shown[0].amount, -5);
    EXPECT_FLOAT_EQ(hitPoints.shown[0].at.y, 1.0f);
}

TEST_F(TrapTest, PayingALevelRaisesItOnceAndTheHeroStepsAwayAndBackForTheNext) {
    // The price is looked up by the current level: 3 wood and 1 rock from level 0, so 7 and 4
    // remain. Level 1 then costs 2 wood, which leaves 5.
    Backpack().AddResource(ResourceType::Wood, 10);
    Backpack().AddResource(ResourceType::Rock, 5);
    Load();
    ASSERT_TRUE(RunUntil([&] { return trap->TrapLevel == 1; }, 2.0f))
        << "the hero's contact starts the payment";
    EXPECT_EQ(Carried(ResourceType::Wood), 7);
    EXPECT_EQ(Carried(ResourceType::Rock), 4);
    // The 7 wood left would pay for the next level too, so an unchanged count proves that delivery
    // stopped by itself.
    Advance(1.0f);
    EXPECT_EQ(trap->TrapLevel, 1) << "the delivery stopped with the paid level";
    EXPECT_EQ(Carried(ResourceType::Wood), 7);
    EXPECT_EQ(trap->trapStats->Health, 40);
    FakeEnemy* monster = AddMonster({1.0f, 0, 0});
    Advance(0.6f);
    EXPECT_EQ(monster->Health(), 95) << "a trap built in play starts hurting at once";
    ASSERT_NE(Record(), nullptr);
    EXPECT_EQ(Record()->TrapLevel, 1);

    // Called directly in place of a new contact, since the hero never moves here.
    trap->StartDrop();  // the hero came back
    ASSERT_TRUE(RunUntil([&] { return trap->TrapLevel == 2; }, 2.0f));
    EXPECT_EQ(Carried(ResourceType::Wood), 5);
    EXPECT_EQ(trap->trapStats->Health, 60) << "full health of the new level";
    EXPECT_EQ(Record()->TrapLevel, 2);
}

TEST_F(TrapTest, DestroyedAtZeroHealthAndRepairedAtItsLevelWithFullHealth) {
    BuildAt(2);
    // Five units away, so the trap cannot reach it; it only serves as the source of the damage.
    FakeEnemy* monster = AddMonster({5.0f, 0, 0});
    // 60 is the full health at level 2, so this single call brings the trap to zero. The build bar
    // and the repair bar then change places.
    trap->trapStats->Damage(60, monster);
    EXPECT_TRUE(trap->IsDestroyed());
    EXPECT_TRUE(Record()->IsDestructed);
    EXPECT_FALSE(trap->statusBarBuild->GetNode().ActiveSelf());
    EXPECT_TRUE(trap->repairStatusBuild->GetNode().ActiveSelf());

    Backpack().AddResource(ResourceType::Wood, 5);
    trap->StartDrop();
    ASSERT_TRUE(RunUntil([&] { return !trap->IsDestroyed(); }, 2.0f));
    // The repair price is taken at the trap's present level: entry 2 asks for 2 wood, leaving 3 of
    // 5. The level itself does not rise.
    EXPECT_EQ(Carried(ResourceType::Wood), 3) << "the repair price of level 2";
    EXPECT_EQ(trap->TrapLevel, 2);
    EXPECT_EQ(trap->trapStats->Health, 60);
    EXPECT_FALSE(Record()->IsDestructed);
    EXPECT_TRUE(trap->statusBarBuild->GetNode().ActiveSelf());
    EXPECT_FALSE(trap->repairStatusBuild->GetNode().ActiveSelf());
}

TEST_F(TrapTest, LoadsItsSavedLevelAndDestructionAndIsAMonstersTargetWithABar) {
    // Written to the record before the load, so the trap has to pick up both the level and the
    // destruction from there.
    storage.concretePlayerData->GetCurrencyWorld(WorldType::Basic)
        .WorldTraps.UpdateTrapData(TrapType::Trap_02, 3, 0, true);
    Load();
    EXPECT_EQ(trap->TrapLevel, 3);
    EXPECT_TRUE(trap->IsDestroyed());
    EXPECT_TRUE(trap->repairStatusBuild->GetNode().ActiveSelf());
    // The location finds the trap by its collider in two registers, one for what monsters may
    // attack and one for where the hero delivers.
    EXPECT_EQ(location->EnemiesTarget.Get(trap->TargetCollider()), trap);
    EXPECT_EQ(location->DropObjects.GetDropObject(trap->TargetCollider()), trap);
    EXPECT_NE(trap->trapStats->healthBar, nullptr);
}

}  // namespace
}  // namespace eh::test
