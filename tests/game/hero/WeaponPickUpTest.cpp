/*
 * Walks the hero twice over a weapon lying on a stand and checks that it is taken only once.
 * Taking it has to hide the weapon, complete and save the stand, and raise the armory, so the test
 * reads the components, the player record and an event listener in turn.
 */
#include <gtest/gtest.h>

#include "CombatTestScene.h"
#include "game/buildings/Stand.h"
#include "game/core/ArmoryBuildEvents.h"
#include "game/hero/WeaponPickUp.h"

namespace eh::test {
namespace {

class WeaponPickUps : public ::testing::Test, public CombatTestScene {};

TEST_F(WeaponPickUps, TheHeroTakesTheWeaponOnceCompletingItsStandAndRaisingTheArmory) {
    Node* stand = scene.CreateNode("Stand");
    stand->SetActive(false);
    stand->SetPosition({5, 0, 0});
    auto* parent = AddWired<Stand>(*stand, assets);
    parent->StandIndex = 2;
    Node* lying = scene.CreateNode("WeaponPickUp", stand);
    lying->layer = Layers::PickUp;
    Collider::AddSphere(*lying, 0.8f, true);
    // Its parentStand is left unset on purpose, because the test expects the component to find the
    // stand above it.
    auto* pickUp = lying->AddComponent<WeaponPickUp>();
    pickUp->weapon = scene.CreateNode("Weapon", lying);
    std::vector<int> armoryRaises;
    ArmoryBuildEvents::LevelUpAction.Add(this,
                                         [&armoryRaises](int levels) { armoryRaises.push_back(levels); });
    // Activated only after the listener is in place, so a raise during start-up would be recorded
    // too.
    stand->SetActive(true);

    // Stepping on and off twice gives a second chance to take the weapon, which must add neither a
    // record nor a raise.
    for (int visit = 0; visit < 2; ++visit) {
        hero->SetPosition({5, 0, 0});
        Advance(0.1f);
        hero->SetPosition({0, 0, 0});
        Advance(0.1f);
    }
    EXPECT_FALSE(pickUp->weapon->ActiveSelf());
    EXPECT_EQ(pickUp->parentStand, parent) << "the stand it lies on, found above it";
    EXPECT_TRUE(parent->IsCompleted);
    const auto& records =
        storage.concretePlayerData->GetCurrencyWorld(WorldType::Basic).WorldStands.worldStands;
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].StandIndex, 2);
    EXPECT_TRUE(records[0].IsCompleted) << "the completion is saved at once";
    // A single entry of 10 proves one raise over both visits; a second would make the list longer.
    EXPECT_EQ(armoryRaises, std::vector<int>{10});
    ArmoryBuildEvents::LevelUpAction.Remove(this);
}

}  // namespace
}  // namespace eh::test
