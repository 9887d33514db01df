/*
 * Walks navigation agents over small built meshes and checks where they end up, frame by frame.
 * NavTestScene supplies the scene, the mesh and the helpers that add agents and run frames. A test
 * builds its mesh, places agents, sets destinations and then advances frames, since paths are
 * searched and followed only as frames pass. Most tests run once per avoidance setting, because
 * agents in the crowd move differently from those on their paths alone.
 */
#include <gtest/gtest.h>

#include "NavTestScene.h"

namespace eh::test {
namespace {

// Gives each parameter a readable ending in the test's name. GoogleTest needs these names to be
// unique and made of letters, digits or underscores.
std::string AvoidanceName(const ::testing::TestParamInfo<NavAvoidance>& info) {
    switch (info.param) {
        case NavAvoidance::None:
            return "None";
        case NavAvoidance::Low:
            return "Low";
        case NavAvoidance::High:
            return "High";
    }
    return "Unknown";
}

// A 24 x 24 ground with a 4 x 4 x 2 box in its middle and a separate 4 x 4 island at x = 30. Every
// test runs for agents that follow their paths alone and for agents that steer through the crowd.
class NavAgents : public ::testing::TestWithParam<NavAvoidance>, public NavTestScene {
protected:
    // The ground reaches from -12 to 12 and the island from 28 to 32, leaving a gap no path can
    // cross. The island's box is centred half a unit down and one unit high, so its top is level
    // with the ground at 0.
    void SetUp() override {
        NavGeometry g = Ground(24.0f, 24.0f);
        g.walkable.push_back(NavBox{{30.0f, -0.5f, 0.0f}, {4.0f, 1.0f, 4.0f}});
        g.obstacles.push_back(BoxOnGround(0.0f, 0.0f, {4.0f, 2.0f, 4.0f}));
        nav.BuildNow(g);
    }
    // Also checks that the avoidance setting decides whether the agent joins the crowd, so the
    // tests below do run in the mode they are named after.
    NavMeshAgent* Walker(const std::string& name, glm::vec3 at, int kind = kSurvivors) {
        NavMeshAgent* agent = Agent(name, at, kind, GetParam());
        EXPECT_EQ(agent->InCrowd(), GetParam() != NavAvoidance::None);
        return agent;
    }
    // The crowd slows agents down on the last stretch instead of putting them on the point.
    float ArrivalTolerance() const { return GetParam() == NavAvoidance::None ? 0.05f : 0.15f; }
};

TEST_P(NavAgents, WalkAroundTheBoxAtTheirSpeedAndStopAtTheDestination) {
    // The straight line to the goal leads through the box, which covers -2 to 2 on both axes, so
    // the agent has to go around.
    NavMeshAgent* agent = Walker("walker", {-8.0f, 0.0f, 0.3f});
    agent->SetSpeed(4.0f);
    ASSERT_TRUE(agent->SetDestination({8.0f, 0.0f, -0.3f}));
    float fastest = 0.0f;
    bool enteredBox = false;
    int frames = 0;
    // A path still being searched does not count as arrived. The limit of 600 frames ends the loop
    // if the agent never gets there.
    for (; frames < 600 && !(agent->HasArrived() && !agent->PathPending()); ++frames) {
        Frames(1);
        const glm::vec3 p = agent->GetNode().Position();
        enteredBox |= std::abs(p.x) < 2.0f && std::abs(p.z) < 2.0f;
        fastest = std::max(fastest, glm::length(agent->Velocity()));
    }
    EXPECT_FALSE(enteredBox);
    EXPECT_LT(frames, 600);
    EXPECT_NEAR(fastest, 4.0f, 0.05f);
    EXPECT_LT(DistanceXZ(agent->GetNode().Position(), {8.0f, 0.0f, -0.3f}), ArrivalTolerance());
    EXPECT_EQ(agent->PathStatus(), NavPathStatus::Complete);
    // Another 60 frames show that it stays at the goal instead of drifting or circling.
    Frames(60);
    EXPECT_LT(DistanceXZ(agent->GetNode().Position(), {8.0f, 0.0f, -0.3f}), ArrivalTolerance());
    EXPECT_LT(glm::length(agent->Velocity()), 0.05f);
}

TEST_P(NavAgents, StoppingDistanceAndStopHoldTheAgentBack) {
    NavMeshAgent* near = Walker("near", {-8.0f, 0.0f, -8.0f});
    near->stoppingDistance = 2.0f;
    near->SetDestination({8.0f, 0.0f, -8.0f});
    NavMeshAgent* held = Walker("held", {-8.0f, 0.0f, 8.0f});
    held->SetDestination({8.0f, 0.0f, 8.0f});
    Frames(30);
    // Stopping holds the agent but keeps its path: after SetStopped(false) it walks on to the goal
    // without a new SetDestination.
    held->SetStopped(true);
    const glm::vec3 heldAt = held->GetNode().Position();
    EXPECT_GT(heldAt.x, -8.0f + 0.5f) << "walked before being stopped";
    // These frames move the whole scene, so they also give the stopped agent time to drift if it
    // were going to.
    FramesUntilArrived(*near, 600);
    EXPECT_NEAR(DistanceXZ(near->GetNode().Position(), {8.0f, 0.0f, -8.0f}), 2.0f, 0.1f);
    Frames(30);
    EXPECT_NEAR(DistanceXZ(near->GetNode().Position(), {8.0f, 0.0f, -8.0f}), 2.0f, 0.1f) << "stays there";
    EXPECT_LT(DistanceXZ(held->GetNode().Position(), heldAt), 0.01f);
    EXPECT_EQ(held->Velocity(), glm::vec3(0.0f));
    held->SetStopped(false);
    FramesUntilArrived(*held, 600);
    EXPECT_LT(DistanceXZ(held->GetNode().Position(), {8.0f, 0.0f, 8.0f}), ArrivalTolerance());
}

TEST_P(NavAgents, CompletePathCases) {
    NavMeshAgent* agent = Walker("asker", {-8.0f, 0.0f, 0.0f});
    NavMeshAgent* off = Walker("off", {-8.0f, 0.0f, 4.0f});
    // Disabled after it was placed on the mesh, so its answers below are due to that and not to
    // its position.
    off->SetAgentEnabled(false);
    struct Case {
        const char* what;
        NavMeshAgent* agent;
        glm::vec3 to;
        bool complete;
        bool withinHalfAUnit;  // the path ends no further than that from the point
    };
    // The two answers differ for the middle of the box. A path to the nearest mesh is complete,
    // but the edge is about 2 units from the point, more than the 0.5 that CanReach allows. The
    // island is a real place on the mesh, yet no path leads there.
    const Case cases[] = {
        {"open ground", agent, {8.0f, 0.0f, 8.0f}, true, true},
        {"behind the box", agent, {3.0f, 0.0f, 0.0f}, true, true},
        {"the middle of the box (its edge is near)", agent, {0.0f, 1.0f, 0.0f}, true, false},
        {"the separate island", agent, {30.0f, 0.0f, 0.0f}, false, false},
        {"far from any mesh", agent, {0.0f, 0.0f, 60.0f}, false, false},
        {"a disabled agent", off, {8.0f, 0.0f, 8.0f}, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.agent->HasCompletePath(c.to), c.complete) << c.what;
        EXPECT_EQ(c.agent->CanReach(c.to, 0.5f), c.withinHalfAUnit) << c.what;
    }
}

TEST_P(NavAgents, OnMeshOnlyWhereTheMeshIs) {
    struct Case {
        const char* what;
        glm::vec3 at;
        bool onMesh;
    };
    const Case cases[] = {
        {"open ground", {6.0f, 0.0f, 6.0f}, true},
        {"the island", {30.0f, 0.0f, 0.0f}, true},
        {"inside the box", {0.0f, 1.0f, 0.0f}, false},
        {"over the water", {20.0f, 0.0f, 0.0f}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Agent(c.what, c.at, kSurvivors, GetParam())->IsOnNavMesh(), c.onMesh) << c.what;
    NavMeshAgent* disabled = Walker("disabled", {6.0f, 0.0f, -6.0f});
    disabled->SetAgentEnabled(false);
    EXPECT_FALSE(disabled->IsOnNavMesh());
}

TEST_P(NavAgents, ReEnabledAgentStartsFromWhereItsNodeIsWithoutItsOldPath) {
    NavMeshAgent* agent = Walker("worker", {-8.0f, 0.0f, -8.0f});
    agent->SetDestination({8.0f, 0.0f, -8.0f});
    Frames(20);
    // While disabled, the agent refuses new destinations and leaves its node alone, so other code
    // can place the node freely.
    agent->SetAgentEnabled(false);
    EXPECT_FALSE(agent->IsAgentEnabled());
    EXPECT_FALSE(agent->SetDestination({0.0f, 0.0f, 8.0f}));
    const glm::vec3 left = agent->GetNode().Position();
    Frames(10);
    EXPECT_EQ(agent->GetNode().Position(), left);

    agent->GetNode().SetPosition({-8.0f, 0.0f, 8.0f});
    agent->SetAgentEnabled(true);
    EXPECT_TRUE(agent->IsAgentEnabled());
    EXPECT_TRUE(agent->IsOnNavMesh());
    // The old destination must not come back with the agent: ten frames later it still stands
    // where the node was put.
    EXPECT_FALSE(agent->HasPath());
    Frames(10);
    EXPECT_LT(DistanceXZ(agent->GetNode().Position(), {-8.0f, 0.0f, 8.0f}), 0.01f);
    agent->SetDestination({8.0f, 0.0f, 8.0f});
    EXPECT_LT(FramesUntilArrived(*agent, 600), 600);
    EXPECT_LT(DistanceXZ(agent->GetNode().Position(), {8.0f, 0.0f, 8.0f}), ArrivalTolerance());
}

TEST_P(NavAgents, NodeMovedFromOutsideTakesTheAgentAlong) {
    NavMeshAgent* agent = Walker("pooled", {-8.0f, 0.0f, -8.0f});
    agent->SetDestination({-8.0f, 0.0f, 8.0f});
    Frames(5);
    // Moves the node halfway through a walk, as when an object is reused elsewhere. The agent must
    // take over the new position rather than pull the node back, so x is still above 7.9 a frame
    // later.
    agent->GetNode().SetPosition({8.0f, 0.0f, -8.0f});
    Frames(1);
    EXPECT_GT(agent->GetNode().Position().x, 7.9f);
    // The destination set before the move still holds. From the new corner the straight line
    // crosses the box, so the old route would not do.
    FramesUntilArrived(*agent, 600);
    EXPECT_LT(DistanceXZ(agent->GetNode().Position(), {-8.0f, 0.0f, 8.0f}), ArrivalTolerance());
}

TEST_P(NavAgents, UnreachableDestinationLeadsToTheNearestPointWithAPartialPath) {
    NavMeshAgent* agent = Walker("stranded", {8.0f, 0.0f, 0.0f});
    agent->SetDestination({30.0f, 0.0f, 0.0f});
    Frames(300);
    EXPECT_EQ(agent->PathStatus(), NavPathStatus::Partial);
    // The ground ends at x = 12, so passing 11 means the agent went as near to the island as it
    // could.
    EXPECT_GT(agent->GetNode().Position().x, 11.0f);
}

INSTANTIATE_TEST_SUITE_P(Avoidance, NavAgents,
                         ::testing::Values(NavAvoidance::None, NavAvoidance::Low, NavAvoidance::High),
                         AvoidanceName);

TEST(NavAgentBudget, ManyRequestsAtOnceAreSpreadOverFrames) {
    NavTestScene s;
    s.nav.BuildNow(NavTestScene::Ground(24.0f, 24.0f));
    // Few enough search steps that 40 requests cannot be finished in one frame.
    s.nav.searchStepsPerFrame = 200;
    std::vector<NavMeshAgent*> agents;
    for (int i = 0; i < 40; ++i) {
        // Starts run from x = -10 to 9.5 and goals from 10 to -9.5, each on its own spot across
        // the ground.
        agents.push_back(s.Agent("a" + std::to_string(i), {-10.0f + 0.5f * i, 0.0f, -10.0f}));
        agents.back()->SetDestination({10.0f - 0.5f * i, 0.0f, 10.0f});
    }
    s.Frames(1);
    int waiting = 0;
    for (NavMeshAgent* a : agents)
        waiting += a->PathPending();
    // More than half must still be waiting after one frame, which shows the budget is kept. The 60
    // frames after that must clear the queue completely, with no request lost.
    EXPECT_GT(waiting, 20);
    s.Frames(60);
    for (NavMeshAgent* a : agents) {
        EXPECT_FALSE(a->PathPending());
        EXPECT_EQ(a->PathStatus(), NavPathStatus::Complete);
    }
}

// Two agents walking head-on along the same line: alone on their paths they pass through each other;
// in the crowd they keep apart.
TEST(NavAgentAvoidance, CrowdKeepsAgentsApartWherePathsAloneOverlap) {
    struct Case {
        NavAvoidance avoidance;
        bool apart;
    };
    for (const Case c :
         {Case{NavAvoidance::None, false}, Case{NavAvoidance::Low, true}, Case{NavAvoidance::High, true}}) {
        NavTestScene s;
        s.nav.BuildNow(NavTestScene::Ground(24.0f, 24.0f));
        NavMeshAgent* a = s.Agent("a", {-8.0f, 0.0f, 0.0f}, kSurvivors, c.avoidance);
        NavMeshAgent* b = s.Agent("b", {8.0f, 0.0f, 0.0f}, kSurvivors, c.avoidance);
        a->SetDestination({8.0f, 0.0f, 0.0f});
        b->SetDestination({-8.0f, 0.0f, 0.0f});
        // Starts above the 16 units between the agents, so the first frame replaces it. It is
        // updated after every frame, as the closest moment lies somewhere in the middle.
        float closest = 100.0f;
        for (int i = 0; i < 400; ++i) {
            s.Frames(1);
            closest = std::min(closest, DistanceXZ(a->GetNode().Position(), b->GetNode().Position()));
        }
        // Compares both ways: without avoidance the agents must come closer than 0.8, otherwise
        // the crowd cases would prove nothing.
        EXPECT_EQ(closest > 0.8f, c.apart)
            << "closest " << closest << ", avoidance " << static_cast<int>(c.avoidance);
        // Keeping apart must not cost the agents their goals; both have to arrive in every mode.
        EXPECT_LT(DistanceXZ(a->GetNode().Position(), {8.0f, 0.0f, 0.0f}), 0.2f);
        EXPECT_LT(DistanceXZ(b->GetNode().Position(), {-8.0f, 0.0f, 0.0f}), 0.2f);
    }
}

// A 30 x 6 strip with a gate passage across it at x 0..1.
class NavAgentsAtTheGate : public ::testing::TestWithParam<NavAvoidance>, public NavTestScene {
protected:
    // Names the passage area, so that its flags can be changed later without building the mesh
    // again.
    static constexpr int kPassage = 5;
    // Agents of the crowd nudge each other even when they pass at a distance.
    float Near() const { return GetParam() == NavAvoidance::None ? 0.05f : 0.3f; }
    void SetUp() override {
        NavGeometry g = Ground(30.0f, 6.0f);
        // The area covers the full width of the strip, z from -3 to 3, so there is no way around
        // it.
        g.areas.push_back(NavArea{kPassage, {0.0f, -3.0f}, {1.0f, 3.0f}, kGround});
        nav.BuildNow(g);
    }
};

TEST_P(NavAgentsAtTheGate, PassageClosedUnderWayStopsMonstersButNotSurvivors) {
    const glm::vec3 monsterGoal(7.0f, 0.0f, -2.0f), survivorGoal(14.0f, 0.0f, 2.0f);
    NavMeshAgent* monster = Agent("monster", {-12.0f, 0.0f, -1.0f}, kMonsters, GetParam());
    NavMeshAgent* survivor = Agent("survivor", {-12.0f, 0.0f, 1.0f}, kSurvivors, GetParam());
    monster->SetDestination(monsterGoal);
    survivor->SetDestination(survivorGoal);
    Frames(30);
    // Closed after 30 frames, with both agents already on their way. The kGate flag shuts the
    // passage to monsters only; survivors still walk through.
    nav.SetAreaFlags(kPassage, kGate);
    Frames(600);
    // The passage begins at x = 0, so the monster has to stop at its near edge, and its path no
    // longer counts as complete.
    EXPECT_LE(monster->GetNode().Position().x, 0.01f);
    EXPECT_NE(monster->PathStatus(), NavPathStatus::Complete);
    EXPECT_LT(DistanceXZ(survivor->GetNode().Position(), survivorGoal), Near());

    nav.SetAreaFlags(kPassage, kGround);  // the gate broken open
    // An agent in the crowd is given its goal again after the gate opens. One that follows its
    // path alone has to find the way by itself, so nothing is asked for it here.
    if (monster->InCrowd()) monster->SetDestination(monsterGoal);
    FramesUntilArrived(*monster, 600);
    EXPECT_LT(DistanceXZ(monster->GetNode().Position(), monsterGoal), Near());
}

// Runs for one agent mode outside the crowd and one inside it.
INSTANTIATE_TEST_SUITE_P(Avoidance, NavAgentsAtTheGate,
                         ::testing::Values(NavAvoidance::None, NavAvoidance::Low), AvoidanceName);

}  // namespace
}  // namespace eh::test
