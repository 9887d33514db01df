/*
 * Checks the walkable mesh of a world in the headless game: when it is built, when it is replaced,
 * and who may cross what. Each test makes its own game with the number of open zones it needs and
 * waits in PlayUntilBuilt before it asks for ground or paths. Generation tells a rebuild from a
 * change of flags: loading a world or adding walls raises it, while unlocking a zone or breaking a
 * fence must leave it alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/nav/NavMeshAgent.h"
#include "engine/runtime/Node.h"
#include "game/core/DependencyContainer.h"
#include "game/core/ILocationNavigation.h"
#include "game/core/NavAgentKind.h"
#include "game/save/PlayerStorage.h"
#include "game/world/LocationZones.h"
#include "game/world/Zone.h"
#include "support/HeadlessGame.h"

namespace eh::test {
namespace {

// Places in the Basic world: the hero's home point is the spawn point in the middle of zone 0.
// Zone 1 (x -3..3, z 3..9) holds the main building at its south end; its north end is clear.
// Zone 2 (x 3..9, z -3..3) holds the wood storage (2.4 x 2.4 around (6.8, 1.0)); zone 3 mirrors it.
// The camp's wall runs along x = 9 and z = 9 there; its strip of the mesh starts at 8.9.
const glm::vec3 kZoneOneNorth{0.0f, 0.0f, 8.3f};
// Between the storage and the wall: the straight way home grazes the storage.
const glm::vec3 kEastOfWoodStorage{8.6f, 0.0f, -0.9f};
// The storage covers z from -0.2 to 2.2, so z = -1.1 lies 0.9 south of it. The point in zone 3 is
// its mirror image.
const glm::vec3 kZoneTwoSouth{6.0f, 0.0f, -1.1f};
const glm::vec3 kZoneThreeSouth{-6.0f, 0.0f, -1.1f};
const glm::vec3 kTrunkInZoneZero{2.2f, 0.0f, 2.1f};  // Tree_00_2

// The helpers take the game as an argument because the tests build games with different numbers of
// open zones, so the fixture holds none.
class LocationNavigation : public ::testing::Test {
protected:
    static ILocationNavigation& Nav(HeadlessGame& game) { return game.App().Registry().Navigation(); }
    static glm::vec3 HomePoint(HeadlessGame& game) {
        return game.App().Registry().CurrencyWorld->PlayerSpawnPoint->Position();
    }
    // Plays until the mesh is complete (at most 5 s); false when it never is.
    static bool PlayUntilBuilt(HeadlessGame& game) {
        // The mesh is checked before each frame, so a mesh that is already there costs no play
        // time.
        for (float t = 0.0f; t < 5.0f && !Nav(game).IsBuilt(); t += HeadlessGame::kStep)
            game.Frame();
        return Nav(game).IsBuilt();
    }
};

TEST_F(LocationNavigation, TheBasicWorldHasItsMeshAfterLoadingWithTrunksCutOut) {
    HeadlessGame game(1, "nav_load");
    ASSERT_TRUE(game.InPlay());
    ASSERT_TRUE(PlayUntilBuilt(game));
    EXPECT_GT(Nav(game).TileCount(), 0);
    EXPECT_GT(Nav(game).BuildMilliseconds(), 0.0);
    // Walkability is answered per agent kind, so one kind passing says nothing about the others.
    for (NavAgentKind kind : kNavAgentKinds) {
        EXPECT_TRUE(Nav(game).IsWalkable(HomePoint(game), kind)) << NavKindIndex(kind);
        EXPECT_FALSE(Nav(game).IsWalkable(kTrunkInZoneZero, kind)) << NavKindIndex(kind);
    }
}

TEST_F(LocationNavigation, AZoneUnlockedInPlayOpensItsGroundByFlagsWithoutARebuild) {
    HeadlessGame game(1, "nav_unlock");
    ASSERT_TRUE(PlayUntilBuilt(game));
    Zone* zone = game.App().Registry().CurrencyWorld->GetLocationZone(1);
    // Stops on a missing zone before it is used, and makes sure the ground starts out locked, or
    // the change below would prove nothing.
    ASSERT_TRUE(zone && zone->IsLocked);
    for (NavAgentKind kind : kNavAgentKinds)
        EXPECT_FALSE(Nav(game).IsWalkable(kZoneOneNorth, kind)) << "locked, kind " << NavKindIndex(kind);
    const int generation = Nav(game).Generation();
    const int tiles = Nav(game).TileCount();

    zone->VisualOpenZone(true, nullptr);
    // The zone is only expected to be unlocked after this play time, not straight after the call.
    game.Play(2.0f);
    ASSERT_FALSE(zone->IsLocked);
    for (NavAgentKind kind : kNavAgentKinds)
        EXPECT_TRUE(Nav(game).IsWalkable(kZoneOneNorth, kind)) << "unlocked, kind " << NavKindIndex(kind);
    // Asks for a short path from z = 8.3 to 7.8 inside the zone, so the opened ground must serve
    // path searches as well as point queries.
    EXPECT_TRUE(Nav(game).HasCompletePath(kZoneOneNorth, kZoneOneNorth + glm::vec3(0.0f, 0.0f, -0.5f),
                                          NavAgentKind::Monster));
    EXPECT_EQ(Nav(game).Generation(), generation);
    EXPECT_EQ(Nav(game).TileCount(), tiles);
}

TEST_F(LocationNavigation, LoadingAnotherWorldReplacesTheMesh) {
    HeadlessGame game(1, "nav_world");
    ASSERT_TRUE(PlayUntilBuilt(game));
    // Kept before the load, because HomePoint follows the current world and would later give the
    // Tutorial's spawn.
    const glm::vec3 basicHome = HomePoint(game);
    const int generation = Nav(game).Generation();

    game.App().Storage().LoadWorld(WorldType::Tutorial, nullptr);
    for (float t = 0.0f; t < 20.0f && !(game.InPlay() && Nav(game).IsBuilt()); t += HeadlessGame::kStep)
        game.Frame();
    ASSERT_TRUE(game.InPlay() && Nav(game).IsBuilt());
    // Exactly one step up: the load must not build the mesh twice.
    EXPECT_EQ(Nav(game).Generation(), generation + 1);
    EXPECT_TRUE(Nav(game).IsWalkable(HomePoint(game), NavAgentKind::Survivor)) << "the Tutorial's spawn";
    EXPECT_FALSE(Nav(game).IsWalkable(basicHome, NavAgentKind::Survivor)) << "the Basic world's mesh is gone";
}

// How far a point lies outside the wood storage's footprint (negative inside), in XZ.
float OutsideWoodStorage(const glm::vec3& p) {
    // Takes the larger of the two axis distances from the centre, less the half width of 1.2. For
    // (8.6, -0.9) the distances are 1.8 and 1.9, which gives 0.7. Off a corner the result is
    // smaller than the true distance, so the check there is on the strict side.
    return std::max(std::abs(p.x - 6.8f), std::abs(p.z - 1.0f)) - 1.2f;
}

TEST_F(LocationNavigation, AMonsterOnAnOpenZoneWalksAroundABuildingToTheHomePoint) {
    // Three open zones are 0 to 2, which includes zone 2 with the storage.
    HeadlessGame game(3, "nav_monster");
    ASSERT_TRUE(PlayUntilBuilt(game));
    Node* node = game.App().GetScene().CreateNode("Monster");
    node->SetPosition(kEastOfWoodStorage);
    auto* agent = node->AddComponent<NavMeshAgent>();
    agent->SetKind(NavKindIndex(NavAgentKind::Monster));
    game.Frame();
    ASSERT_TRUE(agent->IsOnNavMesh());
    ASSERT_TRUE(agent->SetDestination(HomePoint(game)));
    // The path may still be pending after SetDestination, so it gets up to 60 frames before the
    // status is read.
    for (int i = 0; i < 60 && agent->PathPending(); ++i)
        game.Frame();
    ASSERT_EQ(agent->PathStatus(), NavPathStatus::Complete);

    const std::vector<glm::vec3> corners = agent->Corners();
    // A straight path has two corners, its start and its end; a third one means a bend.
    ASSERT_GE(corners.size(), 3u) << "the straight way runs through the storage";
    // Corners alone could all be clear while a leg between them cuts through the building, so each
    // leg is sampled in steps of a twentieth.
    for (std::size_t i = 0; i + 1 < corners.size(); ++i)
        for (float t = 0.0f; t <= 1.0f; t += 0.05f) {
            const glm::vec3 p = glm::mix(corners[i], corners[i + 1], t);
            EXPECT_GT(OutsideWoodStorage(p), 0.2f) << "at " << p.x << ", " << p.z;
        }
    game.Play(8.0f);
    EXPECT_LT(glm::distance(agent->AgentPosition(), HomePoint(game)), 1.0f);
}

TEST_F(LocationNavigation, GatesLetSurvivorsThroughAndFencesHoldMonstersUntilBroken) {
    HeadlessGame game(4, "nav_walls");  // zones 0 to 3: zones 2 and 3 meet the camp only through zone 0
    ASSERT_TRUE(PlayUntilBuilt(game));
    ILocationNavigation& nav = Nav(game);
    // The box stands on x = 3, the border between zones 0 and 2, and its 6 units along z match the
    // length of that border. The fence does the same at x = -3 for zone 3.
    const int gate = nav.AddGatePassage(NavBox{{3.0f, 1.0f, 0.0f}, {1.0f, 2.0f, 6.0f}});
    const int fence = nav.AddFenceSection(NavBox{{-3.0f, 1.0f, 0.0f}, {1.0f, 2.0f, 6.0f}});
    ASSERT_GE(gate, 0);
    ASSERT_GE(fence, 0);
    // Read after both walls are added but before a frame runs, so the one rebuild they share falls
    // into the next frame.
    const int generation = nav.Generation();
    game.Frame();
    EXPECT_EQ(nav.Generation(), generation + 1) << "walls registered late: one new mesh for both";
    // The generation has already gone up, but the new mesh may need more frames before paths can
    // be asked for.
    ASSERT_TRUE(PlayUntilBuilt(game));

    struct Case {
        const char* what;
        bool fenceBroken;
        glm::vec3 from;
        bool survivorsPass;
        bool monstersPass;
    };
    // The rows run in order on the same fence: the last one proves mending only because the row
    // before it broke the fence.
    const Case cases[] = {
        {"gate passage", false, kZoneTwoSouth, true, false},
        {"intact fence", false, kZoneThreeSouth, false, false},
        {"broken fence", true, kZoneThreeSouth, true, true},
        {"mended fence", false, kZoneThreeSouth, false, false},
    };
    const glm::vec3 home = HomePoint(game);
    for (const Case& c : cases) {
        // No frame is played between this call and the queries, so the new flags have to count at
        // once.
        nav.SetFenceBroken(fence, c.fenceBroken);
        EXPECT_EQ(nav.HasCompletePath(c.from, home, NavAgentKind::Survivor), c.survivorsPass) << c.what;
        EXPECT_EQ(nav.HasCompletePath(c.from, home, NavAgentKind::Monster), c.monstersPass) << c.what;
    }
    EXPECT_EQ(nav.Generation(), generation + 1) << "breaking a fence changes flags only";
}

}  // namespace
}  // namespace eh::test
