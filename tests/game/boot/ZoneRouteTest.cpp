#include <gtest/gtest.h>

#include <vector>

#include "game/boot/ZoneRoute.h"

namespace eh::test {
namespace {

// A gate in a west wall at x = -9: its passage is thin across the wall and wide along it.
const NavBox kWestGate{glm::vec3(-9.0f, 0.5f, 0.0f), glm::vec3(0.6f, 1.0f, 3.6f), 0.0f};

struct Case {
    const char* what;
    std::vector<glm::vec3> way;
    std::size_t corners;  // after the gate's corners are added
};

class GateCorners : public ::testing::TestWithParam<Case> {};

TEST_P(GateCorners, OnlyAWayThroughTheWallIsLinedUpWithTheGate) {
    std::vector<glm::vec3> way = GetParam().way;
    ZoneRoute::ThroughTheMiddleOfGates({kWestGate}, way);
    ASSERT_EQ(way.size(), GetParam().corners);
    if (way.size() == 4) {
        // One corner on each side of the wall, both in line with the passage's middle.
        EXPECT_NEAR(way[1].z, 0.0f, 1e-4f);
        EXPECT_NEAR(way[2].z, 0.0f, 1e-4f);
        EXPECT_LT((way[1].x + 9.0f) * (way[2].x + 9.0f), 0.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Ways, GateCorners,
    ::testing::Values(
        Case{"from outside in", {glm::vec3(-12.0f, 0.0f, 0.5f), glm::vec3(-6.0f, 0.0f, -0.5f)}, 4},
        Case{"from inside out", {glm::vec3(-6.0f, 0.0f, 1.0f), glm::vec3(-12.0f, 0.0f, 1.0f)}, 4},
        // Inside the wall, past the gate from one corner of the camp to the other: going along the
        // passage would lead the hero out of the gate and against the wall beside it.
        Case{"along the wall inside", {glm::vec3(-8.6f, 0.0f, -1.05f), glm::vec3(-8.95f, 0.0f, 0.97f)}, 2},
        Case{"beside the gate", {glm::vec3(-12.0f, 0.0f, 5.0f), glm::vec3(-6.0f, 0.0f, 5.0f)}, 2}));

// The short section of the west wall north of the gate, and where a bend of the way lies beside it.
const NavBox kSectionNorthOfTheGate{glm::vec3(-9.3f, 0.5f, 2.4f), glm::vec3(0.8f, 1.0f, 1.2f), 0.0f};

struct BendCase {
    const char* what;
    std::vector<glm::vec3> way;
    float movedBy;
};

class WallBends : public ::testing::TestWithParam<BendCase> {};

TEST_P(WallBends, OnlyABendRoundTheWallIsTakenOutFromItsCorner) {
    std::vector<glm::vec3> way = GetParam().way;
    ZoneRoute::KeepClearOfWalls({kWestGate, kSectionNorthOfTheGate}, way);
    EXPECT_NEAR(glm::distance(way[1], GetParam().way[1]), GetParam().movedBy, 1e-3f);
    EXPECT_EQ(way.front(), GetParam().way.front());
    EXPECT_EQ(way.back(), GetParam().way.back());
}

INSTANTIATE_TEST_SUITE_P(
    Ways, WallBends,
    ::testing::Values(
        // Out through the gate and round the end of the section, north along the wall outside.
        BendCase{"round the end of a section",
                 {glm::vec3(-8.0f, 0.0f, 1.0f), glm::vec3(-9.7f, 0.0f, 1.7f), glm::vec3(-10.2f, 0.0f, 5.0f)},
                 0.45f},
        // North along the inside of the wall, round a building that stands near it: taken out, the
        // bend would come into the wall, and the hero does not bump into buildings.
        BendCase{"round a building beside the wall",
                 {glm::vec3(-8.6f, 0.0f, -1.0f), glm::vec3(-8.5f, 0.0f, 2.5f), glm::vec3(-8.0f, 0.0f, 7.8f)},
                 0.0f},
        BendCase{"in the open",
                 {glm::vec3(-4.0f, 0.0f, 0.0f), glm::vec3(-5.0f, 0.0f, 4.0f), glm::vec3(-3.0f, 0.0f, 7.0f)},
                 0.0f}));

// The north wall's box over the wall line at z = 9, mostly outside it.
const NavBox kNorthSection{glm::vec3(-6.0f, 0.5f, 9.3f), glm::vec3(3.6f, 1.0f, 0.8f), 0.0f};

TEST(ZoneRouteTest, AHeroPressedToTheOutsideOfTheWallSetsOutFromOutside) {
    const glm::vec3 out = ZoneRoute::StepOffWalls({kNorthSection}, glm::vec3(-6.0f, 0.0f, 9.55f));
    EXPECT_NEAR(out.x, -6.0f, 1e-4f);
    EXPECT_NEAR(out.z, 10.0f, 1e-4f);
    const glm::vec3 clear(-6.0f, 0.0f, 11.0f);
    EXPECT_EQ(ZoneRoute::StepOffWalls({kNorthSection}, clear), clear);
}

}  // namespace
}  // namespace eh::test
