/*
 * Drives a gun built from JSON data through simulated frames and checks which monsters it hits,
 * how it sweeps when idle and where it faces. The fixture is itself a DefenceTestScene, so hero,
 * location and physics exist before SetUp builds the gun. StartAttackerWork has to be called
 * before time is advanced for the shooting checks.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "DefenceTestScene.h"
#include "game/defence/AutoGun.h"

namespace eh::test {
namespace {

// A gun 5 units north of the hero, reach 6, a shot every second doing 7.
constexpr const char* kGun = R"({
  "kind": "AutoGun", "name": "Gun", "position": [0, 0, 5],
  "settings": {"radius": 6, "ShootDelay": 1.0, "StartShootDelay": 0.5, "ShootDamage": 7, "sweep": [-60, 60]}
})";

// Degrees about the vertical axis, 0 along +z and 90 along +x, because x is the first argument of
// atan2.
float Yaw(const Node& node) {
    const glm::vec3 forward = node.LocalRotation() * glm::vec3(0, 0, 1);
    return glm::degrees(std::atan2(forward.x, forward.z));
}

class AutoGunTest : public ::testing::Test, public DefenceTestScene {
protected:
    void SetUp() override {
        gun = Build(kGun)->GetComponent<AutoGun>();
        ASSERT_NE(gun, nullptr);
        gun->StartAttackerWork();
    }
    AutoGun* gun = nullptr;
};

TEST_F(AutoGunTest, ShootsOnlyAtMonstersMarkedAsTowerTargetsHoweverClose) {
    struct Case {
        const char* what;
        int towerLevel;  // -1: no tower
        bool marked;
        bool hit;
    };
    for (const Case& c :
         {Case{"marked, no tower", -1, true, true}, Case{"not marked", -1, false, false},
          Case{"marked, tower built", 1, true, true}, Case{"marked, tower at level 0", 0, true, false}}) {
        SCOPED_TRACE(c.what);
        // A scene per case keeps monsters and gun state from one case out of the next.
        DefenceTestScene scene;
        auto* g = scene.Build(kGun)->GetComponent<AutoGun>();
        if (c.towerLevel >= 0) g->towerLevel = [level = c.towerLevel] { return level; };
        g->StartAttackerWork();
        // About 1.1 units from the gun, well inside its reach of 6, so distance cannot be what
        // spares it.
        FakeEnemy* monster = scene.AddMonster({1.0f, 0, 5.5f}, 100, c.marked);
        scene.Advance(3.0f);
        EXPECT_EQ(monster->Health() < 100, c.hit);
        if (c.hit) {
            // 100 % 7 is 2, so a remainder of 2 means whole shots of 7 landed, however many there
            // were.
            EXPECT_EQ(monster->Health() % 7, 100 % 7) << "spears of 7";
            EXPECT_EQ(monster->whoAttack, AttackerType::Tower);
        }
    }
}

TEST_F(AutoGunTest, PicksTheMarkedMonsterBehindAnUnmarkedOneAndCountsItsKill) {
    FakeEnemy* unmarked = AddMonster({0.0f, 0, 6.0f}, 100, false);
    // 14 health is two shots of 7, which makes exactly one kill.
    FakeEnemy* marked = AddMonster({3.0f, 0, 5.0f}, 14, true);
    ASSERT_TRUE(RunUntil([&] { return marked->Health() == 0; }, 5.0f));
    EXPECT_EQ(unmarked->Health(), 100);
    EXPECT_EQ(gun->kills, 1);
}

TEST_F(AutoGunTest, SweepsFromEndToEndWhileIdle) {
    std::vector<float> yaws;
    // 600 frames of 0.02 s are 12 s of turning.
    for (int frame = 0; frame < 600; ++frame) {
        gun->TurnGun(kStep);
        yaws.push_back(Yaw(*gun->gunBody));
    }
    const auto [low, high] = std::minmax_element(yaws.begin(), yaws.end());
    EXPECT_LT(*low, -58.0f) << "reaches the left end";
    EXPECT_GT(*high, 58.0f) << "then turns for the right end";
    EXPECT_GE(*low, -60.5f);
    EXPECT_LE(*high, 60.5f);
}

TEST_F(AutoGunTest, TurnsToFaceItsTargetAtItsOwnHeight) {
    AddMonster({4.0f, 0, 5.0f});
    Advance(1.5f);
    ASSERT_NE(gun->EnemyTarget(), nullptr);
    EXPECT_NEAR(Yaw(*gun->gunBody), 90.0f, 3.0f) << "the monster stands due east of the gun";
}

}  // namespace
}  // namespace eh::test
