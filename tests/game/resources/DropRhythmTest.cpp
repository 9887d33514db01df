/*
 * Exercises the shared drop rhythm with a minimal target that has a price and records what it is
 * asked to book. The target joins the location's drop registry with its own volume, and the hero's
 * contact with that volume starts and stops the rhythm. While running, the rhythm asks the target
 * what is still needed, books units as they leave the backpack and reports them again on arrival.
 * The tests vary the batch sizes, the hero's movement and distance, and the lock.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <vector>

#include "DropTestScene.h"
#include "game/contracts/DropRhythm.h"
#include "game/contracts/IDrop.h"

namespace eh::test {
namespace {

// A price paid piece by piece through the shared rhythm, with its own box volume in the drop
// registry; it records every step's booking.
class PriceTarget : public Component, public IDrop, public DropReceiver {
public:
    // inProcess counts booked units and is not lowered on arrival, so it includes the collected
    // ones. The need is count - inProcess, which keeps units in flight from being asked for twice:
    // with a count of 10, 4 booked and 1 arrived, 6 are still needed.
    struct Entry {
        ResourceType type;
        int count;
        int inProcess = 0;
        int collected = 0;
    };
    DropTestScene* world = nullptr;
    Collider* volume = nullptr;
    std::vector<Entry> price;
    // Gets one number per BookDrop call, not per step: a price with two entries adds two numbers
    // in one step.
    std::vector<int> bookings;
    bool locked = false;
    DropRhythm rhythm;

    // Needs world and volume to be set already.
    void Init() override { world->location->DropObjects.AddDropObject(this, volume); }
    void StartDrop() override { rhythm.Start(*this, *this); }
    void StopDrop() override { rhythm.Stop(); }

    glm::vec3 DropReferencePoint() const override { return GetNode().Position(); }
    Node* DropFlightTarget() override { return node(); }
    int DropNeedCount() const override { return static_cast<int>(price.size()); }
    DropNeed DropNeedAt(int i) const override { return {price[i].type, price[i].count - price[i].inProcess}; }
    void BookDrop(int i, int count) override {
        price[i].inProcess += count;
        bookings.push_back(count);
    }
    void DropArrived(int i, int count) override { price[i].collected += count; }
    bool DropLocked() const override { return locked; }
};

class DropRhythmTest : public ::testing::Test, public DropTestScene {
protected:
    // A target at `at` with a cubic volume of the given size.
    PriceTarget* AddTarget(glm::vec3 at, std::vector<PriceTarget::Entry> price, float volumeSize = 2.0f) {
        // The node stays inactive until the target has its price, volume and storage, so nothing
        // can reach a half-built target.
        Node* n = Inactive("Target");
        n->layer = Layers::Drop;
        n->SetPosition(at);
        auto* target = n->AddComponent<PriceTarget>();
        target->world = this;
        target->volume = Collider::AddBox(*n, glm::vec3(volumeSize), true);
        target->price = std::move(price);
        target->rhythm.dependencyContainerSO = &registry;
        target->rhythm.playerStorageSO = &storage;
        n->SetActive(true);
        // Called by hand after the fields it reads are filled in; from here on the hero's contact
        // can find the target.
        target->Init();
        return target;
    }
};

struct BatchCase {
    const char* name;
    int needed;
    int carried;
    std::vector<int> steps;
};
void PrintTo(const BatchCase& c, std::ostream* os) {
    *os << c.name;
}

class DropBatches : public DropRhythmTest, public ::testing::WithParamInterface<BatchCase> {};

TEST_P(DropBatches, EachStepTakesTheRegistrysBatchOfWhatIsStillNeeded) {
    const BatchCase& c = GetParam();
    Backpack().AddResource(ResourceType::Wood, c.carried);
    trigger
        ->UpdateTrigger();  // the contact volume pulses, so the target hears the hero enter again and again
    PriceTarget* target = AddTarget({0, 0, 0.5f}, {{ResourceType::Wood, c.needed}});
    // Ten steps give 0.5 s + 0.2 s. The margin also lets a surplus step show up, because the
    // bookings are compared exactly.
    Advance(0.02f * static_cast<float>(c.steps.size()) * 2.5f + 0.2f);  // 0.05 s per step, with margin
    EXPECT_EQ(target->bookings, c.steps);
    int paid = 0;
    for (int s : c.steps)
        paid += s;
    // The steps may add up to less than the price: needing 30 and carrying 12 pays 12.
    EXPECT_EQ(Carried(ResourceType::Wood), c.carried - paid);
    EXPECT_EQ(target->price[0].collected, paid) << "every booked unit arrives";
}

// The batch follows the remaining need and is capped by what is carried. With 60 needed and 23
// carried, two steps of 10 leave only 3 to give. With 110 needed, the first 25 leave 85 and the
// batch drops to 10; after 55 of the 60 carried are paid, the last step books 5. With 30 needed,
// the batch falls from 5 to 1 once the need is down to 20.
INSTANTIATE_TEST_SUITE_P(Price, DropBatches,
                         ::testing::Values(BatchCase{"Need30Carry12", 30, 12, {5, 5, 1, 1}},
                                           BatchCase{"Need10Carry100", 10, 100, std::vector<int>(10, 1)},
                                           BatchCase{"Need60Carry23", 60, 23, {10, 10, 3}},
                                           BatchCase{"Need110Carry60", 110, 60, {25, 10, 10, 10, 5}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DropRhythmTest, EveryEntryOfThePricePaysInEachStep) {
    Backpack().AddResource(ResourceType::Wood, 3);
    Backpack().AddResource(ResourceType::Rock, 3);
    PriceTarget* target = AddTarget({0, 0, 0.5f}, {{ResourceType::Wood, 3}, {ResourceType::Rock, 3}});
    Advance(0.02f);
    ASSERT_TRUE(target->rhythm.Running());
    EXPECT_EQ(target->bookings, (std::vector<int>{1, 1})) << "one unit of each entry in the first step";
    Advance(0.3f);
    // Three steps with two entries each.
    EXPECT_EQ(target->bookings.size(), 6u);
    EXPECT_TRUE(Backpack().IsEmpty());
}

TEST_F(DropRhythmTest, WalkingThroughTheVolumeWithoutStoppingDropsNothing) {
    // Wood and need are both there, so only the hero's movement can hold the payment back.
    Backpack().AddResource(ResourceType::Wood, 20);
    PriceTarget* target = AddTarget({0, 0, 0}, {{ResourceType::Wood, 20}});
    hero->SetPosition({-4, 0, 0});
    Hold({-1, 0});  // the hero walks along +x
    bool wasInside = false;
    // Stops once the hero is past x = 4, or after 120 frames (2.4 s) so that a stuck hero cannot
    // hang the test.
    for (int frame = 0; frame < 120 && hero->Position().x < 4.0f; ++frame) {
        scene.Tick(0.02f);
        // Remembered across frames, because the routine runs only while the hero is inside and has
        // ended by the time of the checks.
        wasInside = wasInside || target->rhythm.Running();
    }
    Release();
    Advance(0.5f);
    EXPECT_TRUE(wasInside) << "the volume reported the hero";
    EXPECT_GT(hero->Position().x, 3.0f);
    EXPECT_TRUE(target->bookings.empty());
    EXPECT_EQ(Carried(ResourceType::Wood), 20);
    EXPECT_FALSE(target->rhythm.Running()) << "leaving the volume stops the routine";
}

struct StandCase {
    const char* name;
    float distance;
    bool joystickHeld;
};
void PrintTo(const StandCase& c, std::ostream* os) {
    *os << c.name;
}

class StandingInTheVolume : public DropRhythmTest, public ::testing::WithParamInterface<StandCase> {};

TEST_P(StandingInTheVolume, DropsNothingButKeepsTheRoutine) {
    const StandCase& c = GetParam();
    controller->IsMove = false;  // the hero stays put whatever the joystick says
    Backpack().AddResource(ResourceType::Wood, 20);
    // A volume of 6 reaches 3 units from its centre, so a hero 2.5 units away is inside it and
    // still too far to pay.
    PriceTarget* target = AddTarget({c.distance, 0, 0}, {{ResourceType::Wood, 20}}, 6.0f);
    if (c.joystickHeld) Hold({0.5f, 0.5f});
    Advance(1.0f);
    EXPECT_TRUE(target->bookings.empty());
    EXPECT_EQ(Carried(ResourceType::Wood), 20);
    EXPECT_TRUE(target->rhythm.Running());
    // Letting go at the target's point starts the payment.
    Release();
    // In the joystick case the hero is already here and the release makes the difference; in the
    // distance case it is this move.
    hero->SetPosition(target->GetNode().Position());
    Advance(0.1f);
    EXPECT_FALSE(target->bookings.empty());
}

INSTANTIATE_TEST_SUITE_P(Hero, StandingInTheVolume,
                         ::testing::Values(StandCase{"JoystickHeldAtThePoint", 0.0f, true},
                                           StandCase{"StillTwoAndAHalfUnitsAway", 2.5f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DropRhythmTest, AClosedBuildLockMovesNothingAndWaitsBeforeLookingAgain) {
    Backpack().AddResource(ResourceType::Wood, 10);
    PriceTarget* target = AddTarget({0, 0, 0.5f}, {{ResourceType::Wood, 10}});
    // Closed before the first frame, so the first look finds the lock and starts the wait.
    target->locked = true;
    Advance(0.5f);
    EXPECT_TRUE(target->bookings.empty());
    target->locked = false;
    // Unlocked at 0.5 s. Nothing may move at 0.6 s, and by 0.8 s the 0.7 s wait is over and the
    // payment has begun.
    Advance(0.1f);
    EXPECT_TRUE(target->bookings.empty()) << "still inside the 0.7 s wait";
    Advance(0.2f);
    EXPECT_FALSE(target->bookings.empty());
}

TEST_F(DropRhythmTest, TheRoutineEndsWhenTheHeroIsFiveUnitsAwayEvenWithoutAnExit) {
    Backpack().AddResource(ResourceType::Wood, 10);
    PriceTarget* target = AddTarget({0, 0, 0.5f}, {{ResourceType::Wood, 10}}, 12.0f);
    Advance(0.02f);
    ASSERT_TRUE(target->rhythm.Running());
    // The target is at z = 0.5, so the distance is 5.1. The volume reaches z = 6.5, which leaves
    // the distance check as the only reason to stop.
    hero->SetPosition({0, 0, 5.6f});  // still inside the large volume
    Advance(0.1f);
    EXPECT_FALSE(target->rhythm.Running());
}

}  // namespace
}  // namespace eh::test
