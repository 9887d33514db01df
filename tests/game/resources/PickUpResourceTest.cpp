/*
 * Checks that a pick-up pays one unit into the backpack, and that its reward record keeps a taken
 * one hidden. Lay puts a pick-up into the location, PickUp takes it, and Lies tells whether it
 * still shows. The pick-up consults the record when it is enabled and again when
 * PlayerLoadedAction is raised, so both orders of waking and loading are covered.
 */
#include <gtest/gtest.h>

#include "game/buildings/CampFixture.h"
#include "game/core/GameManagerEvents.h"
#include "game/resources/PickUpResource.h"
#include "game/world/LocationZones.h"

namespace eh::test {
namespace {

// Loose pick-ups in a location of the Basic world, picked up with no flights shown (they arrive
// at once).
class PickUpResourceTest : public CampTest {
protected:
    void SetUp() override {
        CampTest::SetUp();
        Node* node = scene.CreateNode("Location");
        AddWired<LocationZones>(*node, assets)->WorldType = WorldType::Basic;
        location = node;
    }
    PickUpResource* Lay(int rewardId, ResourceType type = ResourceType::Wood) {
        Node* holder = scene.CreateNode("holder", location);
        // RewardID must be in place before the pick-up wakes, since it looks up its record on
        // being enabled; hence the inactive holder.
        holder->SetActive(false);
        auto* pickUp = AddWired<PickUpResource>(*scene.CreateNode("PickUp", holder), assets);
        pickUp->RewardID = rewardId;
        pickUp->ResourceType = type;
        holder->SetActive(true);
        return pickUp;
    }
    bool Lies(const PickUpResource* pickUp) const { return pickUp->GetNode().ActiveInHierarchy(); }

    Node* location = nullptr;
};

TEST_F(PickUpResourceTest, ATakenPickUpStaysTakenAtTheNextStart) {
    PickUpResource* first = Lay(3);
    first->PickUp(hero);
    EXPECT_EQ(Backpack().GetResourceCount(ResourceType::Wood), 1);
    EXPECT_TRUE(World().WorldRewardResources.GetInfo(3).IsRewarded);

    // A new object with the same ID plays the part of the next start: nothing is reloaded, it just
    // finds record 3 already rewarded.
    PickUpResource* again = Lay(3);
    EXPECT_FALSE(Lies(again)) << "hidden as soon as it is enabled";
    again->PickUp(hero);
    EXPECT_EQ(Backpack().GetResourceCount(ResourceType::Wood), 1) << "and it pays no second time";
    EXPECT_TRUE(Lies(Lay(4))) << "another one still lies there";
}

TEST_F(PickUpResourceTest, ARecordReadAfterThePickUpWokeHidesItToo) {
    World().WorldRewardResources.UpdateRewardInfo(5, true);
    // Taken away before the pick-up wakes and put back afterwards, so the raised event is what
    // makes it look again.
    auto record = std::move(storage.concretePlayerData);
    PickUpResource* pickUp = Lay(5);
    EXPECT_TRUE(Lies(pickUp)) << "no record yet";
    storage.concretePlayerData = std::move(record);
    GameManagerEvents::PlayerLoadedAction.Raise();
    EXPECT_FALSE(Lies(pickUp));
}

TEST_F(PickUpResourceTest, APickUpWithoutARecordLeavesNoTrace) {
    // ID -1 still pays, but stores nothing, so a later pick-up with -1 is not hidden.
    Lay(-1)->PickUp(hero);
    EXPECT_EQ(Backpack().GetResourceCount(ResourceType::Wood), 1);
    EXPECT_TRUE(World().WorldRewardResources.worldRewardResources.empty());
    EXPECT_TRUE(Lies(Lay(-1)));
    Lay(7);
    EXPECT_TRUE(World().WorldRewardResources.worldRewardResources.empty())
        << "a pick-up still lying there adds no record";
}

}  // namespace
}  // namespace eh::test
