/*
 * Builds small navigation meshes through NavWorld and checks which places can be sampled, which
 * paths come out complete, and which geometry is refused. Most checks go the same way: a ground is
 * built, Sample turns a point into a location for one kind of walker, and the mesh is then asked
 * about paths or areas. What a kind may cross follows from the polygon flags set on the areas and
 * the filters that NavTestScene registers. BuildNow leaves a mesh ready to query, while Build
 * needs frames to run before sampling succeeds.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "NavTestScene.h"

namespace eh::test {
namespace {

// A 20 x 20 ground with a 4 x 4 x 2 box in its middle.
class NavMeshAroundBox : public ::testing::Test, public NavTestScene {
protected:
    // The box reaches from -2 to 2 in x and z and up to y 2, which is where the 2.0 in OutsideBox
    // comes from.
    void SetUp() override {
        NavGeometry g = Ground(20.0f, 20.0f);
        g.obstacles.push_back(BoxOnGround(0.0f, 0.0f, {4.0f, 2.0f, 4.0f}));
        nav.BuildNow(g);
    }
    // How far a point lies outside the box (negative inside), in XZ.
    static float OutsideBox(glm::vec3 p) { return std::max(std::abs(p.x), std::abs(p.z)) - 2.0f; }
};

// Start and goal lie on opposite sides of the box with z 0.5 and -0.5, so the direct line between
// them runs through its centre. Three corners are the least a detour can have: start, one bend,
// goal.
TEST_F(NavMeshAroundBox, PathGoesAroundTheBoxNeverThroughIt) {
    const NavLocation from = nav.Sample({-8.0f, 0.0f, 0.5f}, kSurvivors, {1, 1, 1});
    const NavLocation to = nav.Sample({8.0f, 0.0f, -0.5f}, kSurvivors, {1, 1, 1});
    ASSERT_TRUE(from.Valid() && to.Valid());
    std::vector<NavPolyRef> path;
    ASSERT_EQ(nav.Mesh().FindPath(from, to, kSurvivors, path), NavPathStatus::Complete);
    std::vector<glm::vec3> corners;
    std::vector<int> cornerPolygons;
    ASSERT_TRUE(nav.Mesh().StraightPath(from.position, to.position, path, 64, corners, cornerPolygons));
    ASSERT_GE(corners.size(), 3u) << "a straight line would cross the box";
    const float agentRadius = nav.Mesh().Settings().agentRadius;
    // Corners alone could all be outside while a segment between them cuts through the box, so
    // points along each segment are checked too. The 0.3 is slack on the agent's radius.
    for (std::size_t i = 0; i + 1 < corners.size(); ++i)
        for (float t = 0.0f; t <= 1.0f; t += 0.05f) {
            const glm::vec3 p = glm::mix(corners[i], corners[i + 1], t);
            EXPECT_GT(OutsideBox(p), agentRadius - 0.3f) << "at " << p.x << ", " << p.z;
            EXPECT_NEAR(p.y, 0.0f, 0.01f) << "the ground is flat at 0";
        }
}

TEST_F(NavMeshAroundBox, NeitherTheBoxNorItsTopIsWalkable) {
    // The search reach has to stay small. With 0.3 the query at the centre cannot reach the ground
    // beside the box, 2 units away, and the query at y 2 cannot drop to the ground below.
    const glm::vec3 small(0.3f, 0.3f, 0.3f);
    EXPECT_FALSE(nav.Sample({0.0f, 0.0f, 0.0f}, kSurvivors, small).Valid());
    EXPECT_FALSE(nav.Sample({0.0f, 2.0f, 0.0f}, kSurvivors, small).Valid());
    // The same reach finds open ground, which shows that the two failures above come from the box
    // and not from too tight a search.
    EXPECT_TRUE(nav.Sample({5.0f, 0.0f, 5.0f}, kSurvivors, small).Valid());
}

// 40 / 16 rounds up to 3 tiles a side, 9 in all. At one tile a frame, the first frame leaves 8
// pending and eight more finish the mesh. Until the first frame runs, sampling finds nothing.
TEST(NavMeshBuild, TilesGoUpOverFramesWhenBuiltAtLoad) {
    NavTestScene s;
    s.nav.tilesPerFrame = 1;
    s.nav.Build(NavTestScene::Ground(40.0f, 40.0f));  // 3 x 3 tiles of 16 units
    EXPECT_FALSE(s.nav.IsBuilt());
    EXPECT_FALSE(s.nav.Sample({0, 0, 0}, kSurvivors, {1, 1, 1}).Valid());
    s.Frames(1);
    EXPECT_EQ(s.nav.Mesh().PendingTileCount(), 8);
    s.Frames(8);
    EXPECT_TRUE(s.nav.IsBuilt());
    EXPECT_EQ(s.nav.Mesh().TileCount(), 9);
    EXPECT_TRUE(s.nav.Sample({0, 0, 0}, kSurvivors, {1, 1, 1}).Valid());
}

TEST(NavMeshBuild, GeometryThatCannotMakeAMeshIsRefusedWithAReason) {
    struct Case {
        const char* what;
        NavGeometry geometry;
        const char* reason;
    };
    NavGeometry noFlags = NavTestScene::Ground(10, 10);
    noFlags.groundFlags = 0;
    NavGeometry emptyArea = NavTestScene::Ground(10, 10);
    // Its min and max share x 1, so the area has no width although it is 2 long in z.
    emptyArea.areas.push_back(NavArea{7, {1, 1}, {1, 3}});
    NavGeometry crowded = NavTestScene::Ground(10, 10);
    for (int i = 0; i < 63; ++i)
        crowded.areas.push_back(NavArea{i, {-1, -1}, {1, 1}});
    const Case cases[] = {
        {"nothing to walk on", NavGeometry{}, "no walkable surface"},
        {"ground flags 0", noFlags, "ground flags"},
        {"an empty area", emptyArea, "area 7 is empty"},
        {"63 areas in one place", crowded, "areas meet there"},
    };
    for (const Case& c : cases) {
        // A new scene for each case, so that a refused build cannot influence the next one.
        NavTestScene s;
        try {
            s.nav.BuildNow(c.geometry);
            ADD_FAILURE() << c.what << ": accepted";
        } catch (const std::invalid_argument& e) {
            // Only a part of the message is compared, so the wording around it may change, but the
            // part listed in the case must stay.
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << c.what << ": " << e.what();
        }
    }
}

// A strip of ground 30 long and 6 wide: left part, a zone across the middle (x -3..3), right part;
// further right a gate passage (x 9..10) across the strip.
class NavAreas : public ::testing::Test, public NavTestScene {
protected:
    static constexpr int kZone = 10;
    static constexpr int kPassage = 20;
    void SetUp() override {
        NavGeometry g = Ground(30.0f, 6.0f);
        // Spans the full width of the strip, so there is no way round it. Flags 0 share no bit
        // with either filter, which closes it to both kinds.
        g.areas.push_back(NavArea{kZone, {-3.0f, -3.0f}, {3.0f, 3.0f}, 0});
        // Only the survivors' filter includes kGate, so the passage divides the two kinds.
        g.areas.push_back(NavArea{kPassage, {9.0f, -3.0f}, {10.0f, 3.0f}, kGate});
        nav.BuildNow(g);
    }
    bool Complete(glm::vec3 from, glm::vec3 to, int kind) { return nav.HasCompletePath(from, to, kind); }
    const glm::vec3 left{-12.0f, 0.0f, 0.0f};
    // Lies between the zone's edge at x 3 and the passage at x 9, so a path to the left tests only
    // the zone and a path to the right only the passage.
    const glm::vec3 middle{6.0f, 0.0f, 0.0f};
    const glm::vec3 right{13.0f, 0.0f, 0.0f};
};

TEST_F(NavAreas, LockedZoneIsClosedToEveryoneAndOpensByItsFlags) {
    // Kept to show that opening the zone leaves the number of tiles as it was.
    const int tiles = nav.Mesh().TileCount();
    EXPECT_FALSE(Complete(left, middle, kSurvivors));
    EXPECT_FALSE(Complete(left, middle, kMonsters));
    EXPECT_FALSE(nav.Sample({0, 0, 0}, kSurvivors, {0.5f, 1, 0.5f}).Valid());

    ASSERT_TRUE(nav.SetAreaFlags(kZone, kGround));
    EXPECT_TRUE(Complete(left, middle, kSurvivors));
    EXPECT_TRUE(Complete(left, middle, kMonsters));
    // The zone keeps its id once it is opened with the plain ground flag; flags and area id are
    // separate.
    EXPECT_EQ(nav.Mesh().AreaOf(nav.Sample({0, 0, 0}, kSurvivors, {0.5f, 1, 0.5f}).poly), kZone);
    EXPECT_EQ(nav.Mesh().TileCount(), tiles);

    ASSERT_TRUE(nav.SetAreaFlags(kZone, 0));
    EXPECT_FALSE(Complete(left, middle, kSurvivors));
    EXPECT_FALSE(nav.SetAreaFlags(99, kGround)) << "no such area";
}

TEST_F(NavAreas, GatePassageLetsSurvivorsThroughButNotMonsters) {
    EXPECT_TRUE(Complete(middle, right, kSurvivors));
    EXPECT_FALSE(Complete(middle, right, kMonsters));
    // A breach: the passage becomes plain ground for a while.
    nav.SetAreaFlags(kPassage, kGround);
    EXPECT_TRUE(Complete(middle, right, kMonsters));
}

// Zone tiles 6 x 6 on a 10 x 10 grid: far more areas than voxel area codes.
TEST(NavAreaGrid, EveryZoneOfAHundredIsItsOwnArea) {
    NavTestScene s;
    NavGeometry g = NavTestScene::Ground(60.0f, 60.0f);
    for (int z = 0; z < 10; ++z)
        for (int x = 0; x < 10; ++x) {
            // Ids run row by row from 100. For x 5 and z 5 the id is 155 and the square reaches
            // from (0, 0) to (6, 6), with its centre at (3, 3).
            const glm::vec2 min(-30.0f + 6.0f * x, -30.0f + 6.0f * z);
            g.areas.push_back(NavArea{100 + z * 10 + x, min, min + glm::vec2(6.0f), kGround});
        }
    s.nav.BuildNow(g);
    for (const NavArea& a : g.areas) {
        const glm::vec2 c = 0.5f * (a.min + a.max);
        const NavLocation at = s.nav.Sample({c.x, 0, c.y}, kSurvivors, {0.5f, 1, 0.5f});
        ASSERT_TRUE(at.Valid()) << a.id;
        EXPECT_EQ(s.nav.Mesh().AreaOf(at.poly), a.id);
    }
    // Closes only the square around (3, 3). Its neighbours in x, 156 around (9, 3) and 154 around
    // (-3, 3), must stay open.
    s.nav.SetAreaFlags(155, 0);
    EXPECT_FALSE(s.nav.Sample({3, 0, 3}, kSurvivors, {0.5f, 1, 0.5f}).Valid());
    EXPECT_TRUE(s.nav.Sample({9, 0, 3}, kSurvivors, {0.5f, 1, 0.5f}).Valid());
    EXPECT_TRUE(s.nav.Sample({-3, 0, 3}, kSurvivors, {0.5f, 1, 0.5f}).Valid());
}

}  // namespace
}  // namespace eh::test
