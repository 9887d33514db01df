#include <gtest/gtest.h>

#include "CombatTestScene.h"
#include "game/core/ArmoryBuildEvents.h"
#include "game/hero/WeaponPickUp.h"

namespace eh::test {
namespace {

class WeaponPickUps : public ::testing::Test, public CombatTestScene {};

TEST_F(WeaponPickUps, TheHeroTakesTheWeaponOnceCompletingItsStandAndRaisingTheArmory) {
    Node* stand = scene.CreateNode("Stand");
    stand->SetActive(false);
    stand->SetPosition({5, 0, 0});
    stand->layer = Layers::PickUp;
    Collider::AddSphere(*stand, 0.8f, true);
    auto* pickUp = stand->AddComponent<WeaponPickUp>();
    pickUp->weapon = scene.CreateNode("Weapon", stand);
    std::vector<bool> standCompleted;
    pickUp->parentStand = [&standCompleted](bool complete) { standCompleted.push_back(complete); };
    std::vector<int> armoryRaises;
    ArmoryBuildEvents::LevelUpAction.Add(this,
                                         [&armoryRaises](int levels) { armoryRaises.push_back(levels); });
    stand->SetActive(true);

    for (int visit = 0; visit < 2; ++visit) {
        hero->SetPosition({5, 0, 0});
        Advance(0.1f);
        hero->SetPosition({0, 0, 0});
        Advance(0.1f);
    }
    EXPECT_FALSE(pickUp->weapon->ActiveSelf());
    EXPECT_EQ(standCompleted, std::vector<bool>{true});
    EXPECT_EQ(armoryRaises, std::vector<int>{10});
    ArmoryBuildEvents::LevelUpAction.Remove(this);
}

}  // namespace
}  // namespace eh::test
