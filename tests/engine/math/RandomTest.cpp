/*
 * Pins down the random number rules the game relies on: one seed gives one sequence, and ranges
 * and shapes keep to their bounds. Random holds a global game sequence and a separate presentation
 * stream, both restarted by Seed, while RandomStream is an independent generator with the same
 * rules. Tests that depend on particular draws therefore seed first and then draw in a fixed
 * order.
 */
#include "engine/math/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

namespace eh {
namespace {

// Draws 250 numbers through five different methods. Each draw is its own statement, which fixes
// the order in which they use up the sequence.
std::vector<float> MixedDraws() {
    std::vector<float> draws;
    for (int i = 0; i < 50; ++i) {
        draws.push_back(Random::Value());
        draws.push_back(static_cast<float>(Random::Range(-3, 1000)));
        draws.push_back(Random::Range(-2.0f, 2.0f));
        draws.push_back(Random::InsideUnitCircle().x);
        draws.push_back(Random::OnUnitSphere().z);
    }
    return draws;
}

TEST(RandomTest, ASeedGivesTheSameSequenceEveryTime) {
    Random::Seed(1234);
    const std::vector<float> first = MixedDraws();
    Random::Seed(1234);
    EXPECT_EQ(MixedDraws(), first);
    // The seed is remembered as given, however many numbers were drawn since.
    EXPECT_EQ(Random::CurrentSeed(), 1234u);
    Random::Seed(1235);
    EXPECT_NE(MixedDraws(), first);
}

TEST(RandomTest, TheGeneratorIsFixed) {
    // Saved replays depend on these bits; they must not change with the compiler or library.
    Random::Seed(0);
    EXPECT_EQ(Random::NextBits(), 0x99EC5F36CB75F2B4ull);
    EXPECT_EQ(Random::NextBits(), 0xBF6E1F784956452Aull);
}

TEST(RandomTest, PresentationDrawsLeaveTheGameSequenceAlone) {
    Random::Seed(77);
    const std::vector<float> undisturbed = MixedDraws();
    Random::Seed(77);
    std::vector<float> interleaved;
    // Repeats the five draws of MixedDraws in the same order, with presentation draws slipped in
    // before them. Changing MixedDraws means changing this loop too.
    for (int i = 0; i < 50; ++i) {
        Random::Presentation().Range(0, 7);
        Random::Presentation().InsideUnitSphere();
        interleaved.push_back(Random::Value());
        interleaved.push_back(static_cast<float>(Random::Range(-3, 1000)));
        interleaved.push_back(Random::Range(-2.0f, 2.0f));
        interleaved.push_back(Random::InsideUnitCircle().x);
        interleaved.push_back(Random::OnUnitSphere().z);
    }
    EXPECT_EQ(interleaved, undisturbed);
}

TEST(RandomTest, TheSeedRepeatsThePresentationStreamTooButNotAsTheGameSequence) {
    auto presentationDraws = [] {
        std::vector<std::uint64_t> draws;
        for (int i = 0; i < 20; ++i)
            draws.push_back(Random::Presentation().NextBits());
        return draws;
    };
    Random::Seed(9);
    const std::vector<std::uint64_t> first = presentationDraws();
    // Drawn from the same seed as the presentation numbers, to show that the two streams do not
    // run in step.
    std::vector<std::uint64_t> game;
    for (int i = 0; i < 20; ++i)
        game.push_back(Random::NextBits());
    Random::Seed(9);
    EXPECT_EQ(presentationDraws(), first);
    EXPECT_NE(first, game);
}

TEST(RandomTest, AStreamOfItsOwnFollowsTheSameRulesAsTheGames) {
    Random::Seed(31);
    RandomStream own(31);
    for (int i = 0; i < 100; ++i) {
        // Both sides must make the same calls in the same order; one extra draw on either side
        // would shift everything after it.
        ASSERT_EQ(own.Range(-5, 5), Random::Range(-5, 5));
        ASSERT_EQ(own.Range(0.5f, 2.0f), Random::Range(0.5f, 2.0f));
    }
}

TEST(RandomTest, IntegerRangeIsHalfOpenAndCoversEveryValue) {
    Random::Seed(7);
    // With five possible values, 2000 draws leave practically no chance of missing one.
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int value = Random::Range(-2, 3);
        ASSERT_GE(value, -2);
        ASSERT_LT(value, 3);
        seen.insert(value);
    }
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
    for (int i = 0; i < 1000; ++i) {
        // The width, 4294967295, does not fit in an int, so a plain int subtraction would overflow
        // here.
        const int wide = Random::Range(INT_MIN, INT_MAX);
        ASSERT_LT(wide, INT_MAX);
    }
}

TEST(RandomTest, EmptyIntegerRangesGiveTheirMinimum) {
    EXPECT_EQ(Random::Range(0, 0), 0);
    EXPECT_EQ(Random::Range(5, 5), 5);
    // A maximum below the minimum also gives the minimum; integer bounds are not swapped. Range(0,
    // 1) has just one value to give, since the maximum is left out.
    EXPECT_EQ(Random::Range(5, 3), 5);
    EXPECT_EQ(Random::Range(0, 1), 0);
}

TEST(RandomTest, FloatRangesAreClosed) {
    Random::Seed(11);
    for (int i = 0; i < 5000; ++i) {
        const float value = Random::Value();
        ASSERT_GE(value, 0.0f);
        ASSERT_LE(value, 1.0f);
        const float ranged = Random::Range(0.1f, 0.3f);
        ASSERT_GE(ranged, 0.1f);
        ASSERT_LE(ranged, 0.3f);
        // Unlike integers, reversed float bounds still span the values between them.
        const float reversed = Random::Range(3.0f, 1.0f);
        ASSERT_GE(reversed, 1.0f);
        ASSERT_LE(reversed, 3.0f);
    }
    EXPECT_EQ(Random::Range(2.0f, 2.0f), 2.0f);
}

TEST(RandomTest, PointsLieInsideOrOnTheirShapesAndSpreadEvenly) {
    Random::Seed(3);
    glm::vec3 sphereSum(0), ballSum(0);
    glm::vec2 discSum(0);
    const int count = 20000;
    for (int i = 0; i < count; ++i) {
        const glm::vec2 disc = Random::InsideUnitCircle();
        const glm::vec3 ball = Random::InsideUnitSphere();
        const glm::vec3 surface = Random::OnUnitSphere();
        ASSERT_LE(glm::length(disc), 1.0f);
        ASSERT_LE(glm::length(ball), 1.0f);
        ASSERT_NEAR(glm::length(surface), 1.0f, 1e-5f);
        discSum += disc;
        ballSum += ball;
        sphereSum += surface;
    }
    // Evenly spread points average out near the centre. For 20000 points the mean is typically
    // about 0.005 away for the disc and ball and 0.007 for the sphere, so these limits leave
    // roughly four times that.
    EXPECT_LT(glm::length(discSum / float(count)), 0.02f);
    EXPECT_LT(glm::length(ballSum / float(count)), 0.02f);
    EXPECT_LT(glm::length(sphereSum / float(count)), 0.03f);
}

}  // namespace
}  // namespace eh
