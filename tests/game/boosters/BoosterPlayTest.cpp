/*
 * Plays boosters through a running scene: a throw puts one on the ground, the hero standing by it
 * with the stick at rest opens its window, and accepting sends it to the hero. Steps travel as
 * raised events, and Advance or RunUntil moves the clock between them. The scene's state carries
 * over between the rounds of a loop, so their order matters where an earlier round takes the free
 * booster.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "BoosterTestScene.h"
#include "engine/runtime/Time.h"
#include "game/boosters/PlayerDirectionAtPlatform.h"

namespace eh::test {
namespace {

class BoosterPlay : public ::testing::Test, public BoosterTestScene {};

TEST(BoosterLanding, AQuarterIsNamedFromTheHerosSideOfTheZone) {
    struct Case {
        glm::vec3 hero;
        std::optional<PlayerDirectionAtPlatform> quarter;
        glm::vec3 centre;  // of that quarter, for a zone at the origin of size 6 x 8
    };
    // A quarter's centre lies a quarter of the zone's size from its middle: 6 / 4 = 1.5 along x
    // and 8 / 4 = 2 along z. Smaller x gives Right and larger z gives Down; a hero exactly on
    // either axis has no quarter.
    const Case cases[] = {
        {{-1, 0, 1}, PlayerDirectionAtPlatform::DownRight, {-1.5f, 0, 2}},
        {{1, 0, 1}, PlayerDirectionAtPlatform::DownLeft, {1.5f, 0, 2}},
        {{-1, 0, -1}, PlayerDirectionAtPlatform::UpRight, {-1.5f, 0, -2}},
        {{1, 0, -1}, PlayerDirectionAtPlatform::UpLeft, {1.5f, 0, -2}},
        {{0, 0, 1}, std::nullopt, {}},
        {{1, 0, 0}, std::nullopt, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hero.x << ", " << c.hero.z);
        EXPECT_EQ(QuarterOf({0, 0, 0}, c.hero), c.quarter);
        if (c.quarter) {
            const glm::vec3 centre = QuarterCentre({0, 0, 0}, {6, 8}, *c.quarter);
            EXPECT_FLOAT_EQ(centre.x, c.centre.x);
            EXPECT_FLOAT_EQ(centre.z, c.centre.z);
        }
    }
}

TEST_F(BoosterPlay, AThrownBoosterLandsAwayFromTheHerosQuarterAndOnlyOneLiesInTheWorld) {
    hero->SetPosition({13, 0, 1});  // the zone's DownLeft quarter: larger x, larger z
    std::set<std::pair<bool, bool>> quarters;
    for (int i = 0; i < 40; ++i) {
        PickUpBoosters* booster = Throw(BoosterType::Mining);
        ASSERT_NE(booster, nullptr);
        // Quarter centres lie 1.5 from the zone's middle on both axes, scattered up to 1 from there.
        const glm::vec3 at = booster->GetNode().Position() - zone->Position();
        // The bounds are 1.5 - 1 = 0.5 and 1.5 + 1 = 2.5; the 1e-4 absorbs float rounding.
        EXPECT_GE(std::abs(at.x), 0.5f - 1e-4f);
        EXPECT_LE(std::abs(at.x), 2.5f + 1e-4f);
        EXPECT_GE(std::abs(at.z), 0.5f - 1e-4f);
        EXPECT_LE(std::abs(at.z), 2.5f + 1e-4f);
        EXPECT_FALSE(at.x > 0 && at.z > 0) << "landed in the hero's quarter at " << at.x << ", " << at.z;
        quarters.insert({at.x > 0, at.z > 0});
        // Throw hands back whichever booster lies there, so a refused throw shows as the same
        // pointer. The final count of 40 also proves that refused throws are not tallied.
        EXPECT_EQ(Throw(BoosterType::Damage), booster) << "a second throw does nothing";
        EXPECT_EQ(booster->GetNode().name, PickUpBoosters::kLyingName);
        // Clears the ground, since a booster still lying would make the next round's throw do
        // nothing.
        booster->ReturnToPool();
    }
    EXPECT_EQ(quarters.size(), 3u) << "any of the other three";
    EXPECT_EQ(boosters.tally.dropped, 40);
}

TEST_F(BoosterPlay, TheWindowOpensOnlyOnceTheStickHasRestedForTheDelay) {
    PickUpBoosters* booster = Throw(BoosterType::Mining);
    StatusBarBoosters& offer = *booster->statusBarBoosters;
    hero->SetPosition(booster->GetNode().Position());
    offer.statusBarTrigger->HeroEntered();
    // Even a deflection of 0.0001 counts as moving, so a full second passes without the window
    // opening.
    joystick->SetInput({0.0001f, 0}, true);
    Advance(1.0f);
    EXPECT_FALSE(offer.usesed) << "the moving stick keeps restarting the countdown";
    joystick->Reset();
    Advance(0.3f);
    EXPECT_FALSE(offer.usesed);
    // 0.3 + 0.15 = 0.45 s at rest, just past the delay.
    Advance(0.15f);
    EXPECT_TRUE(offer.usesed) << "0.4 s after the stick was let go";
    hero->SetPosition(booster->GetNode().Position() + glm::vec3(5, 0, 0));
    Advance(0.1f);
    EXPECT_FALSE(offer.usesed) << "walking away closes it";
}

TEST_F(BoosterPlay, TheFirstBoosterIsFreeAndLaterOnesComeThroughARewardedAdvert) {
    struct Step {
        const char* what;
        const char* buttonText;
        bool advertLabels;
        std::vector<std::string> adverts;
    };
    // The rows must run in this order: accepting the first booster sets PickUpFreeBooster, and
    // that turns the second into an advert one.
    const Step steps[] = {{"the free one", "使用道具", false, {}}, {"the next one", "道具", true, {"video"}}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        PickUpBoosters* booster = Throw(BoosterType::Health);
        ASSERT_NE(booster, nullptr);
        StatusBarBoosters& offer = *booster->statusBarBoosters;
        EXPECT_EQ(offer.confirmButtonText, s.buttonText);
        EXPECT_EQ(offer.adTitleShown, s.advertLabels);
        stats->SetHealth(10);
        StandAt(*booster);
        ASSERT_TRUE(offer.usesed);
        offer.Accept();
        // An accepted booster stops counting as lying at once, before its flight has ended.
        EXPECT_EQ(pool->LyingBooster(), nullptr);
        EXPECT_TRUE(FreeTaken());
        EXPECT_EQ(adverts, s.adverts);
        ASSERT_TRUE(RunUntil([&] { return stats->Health == stats->MaxHealth; }, 5.0f))
            << "it flies to the hero";
        adverts.clear();
    }
    EXPECT_EQ(boosters.tally.acceptedFree, 1);
    EXPECT_EQ(boosters.tally.acceptedByAdvert, 1);
}

TEST_F(BoosterPlay, EachBoostWorksForItsDurationWithACountdownAndHealthNeedsNone) {
    struct Case {
        BoosterType type;
        bool counts;
    };
    const Case cases[] = {
        {BoosterType::Health, false}, {BoosterType::Damage, true}, {BoosterType::Mining, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(ToString(c.type)));
        stats->SetHealth(40);
        PlayerControllerEvents::BoostPlayerAction.Raise(c.type);
        BoosterControllUI::StartCalculationTimer.Raise(c.type);
        EXPECT_EQ(stats->Health, c.type == BoosterType::Health ? stats->MaxHealth : 40);
        EXPECT_FLOAT_EQ(attacker->multiplayDamage, c.type == BoosterType::Damage ? 3.0f : 1.0f);
        EXPECT_FLOAT_EQ(controller->multiplayMining, c.type == BoosterType::Mining ? 2.0f : 1.0f);
        EXPECT_EQ(boosters.BoostIsActive, c.counts) << "a running countdown blocks drops";
        EXPECT_EQ(countdown->textTimer, c.counts ? "30s." : "");
        // 30 - 10.05 leaves 19.95 s, which is shown as 20. The second advance brings the total to
        // 30.15 s, just past the end.
        Advance(10.05f);
        EXPECT_EQ(countdown->SecondsLeft(), c.counts ? 20 : 0);
        EXPECT_EQ(countdown->textTimer, c.counts ? "20s." : "");
        Advance(20.1f);
        EXPECT_FLOAT_EQ(attacker->multiplayDamage, 1.0f);
        EXPECT_FLOAT_EQ(controller->multiplayMining, 1.0f);
        EXPECT_FALSE(boosters.BoostIsActive);
        EXPECT_FALSE(countdown->Counting());
        EXPECT_FALSE(countdown->visabilityTransform->ActiveSelf()) << "the panel hides when done";
        // Empties the text so that the next round's value must have been written by that round.
        countdown->textTimer.clear();
    }
}

TEST_F(BoosterPlay, ABoosterLeftAloneGoesAfterItsLifetimeAndTheNextDropsOneIntervalLater) {
    PickUpBoosters* booster = Throw(BoosterType::Damage);
    Advance(59.0f);
    EXPECT_EQ(pool->LyingBooster(), booster);
    // The booster outlasts 59 s and has to go by 60.1 s. RunUntil stops at the step in which it
    // goes, so the time since the last drop can be expected near zero.
    ASSERT_TRUE(RunUntil([&] { return !pool->LyingBooster(); }, 1.1f));
    EXPECT_EQ(boosters.tally.expired, 1);
    EXPECT_NEAR(boosters.SecondsSinceLastDrop(), 0.0, kStep + 1e-4) << "the spacing starts again at expiry";
    // With the free booster taken, the spacing is drawn from 20 to 24 whole seconds. 19.5 s is
    // short of each draw, and 19.5 + 5 = 24.5 s is past the largest.
    storage.concretePlayerData->PickUpFreeBooster = true;
    Advance(19.5f);
    EXPECT_FALSE(boosters.CanDropNewBooster());
    Advance(5.0f);
    EXPECT_TRUE(boosters.CanDropNewBooster());
}

}  // namespace
}  // namespace eh::test
