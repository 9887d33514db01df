#include <gtest/gtest.h>

#include "NavTestScene.h"

namespace eh::test {
namespace {

// A 24 x 24 ground with a 4 x 4 x 2 box in its middle and a separate 4 x 4 island at x = 30.
class NavAgents : public ::testing::Test, public NavTestScene {
protected:
    void SetUp() override {
        NavGeometry g = Ground(24.0f, 24.0f);
        g.walkable.push_back(NavBox{{30.0f, -0.5f, 0.0f}, {4.0f, 1.0f, 4.0f}});
        g.obstacles.push_back(BoxOnGround(0.0f, 0.0f, {4.0f, 2.0f, 4.0f}));
        nav.BuildNow(g);
    }
};

TEST_F(NavAgents, WalksAroundTheBoxAtItsSpeedAndStopsAtTheDestination) {
    NavMeshAgent* agent = Agent("walker", {-8.0f, 0.0f, 0.3f});
    agent->SetSpeed(4.0f);
    ASSERT_TRUE(agent->SetDestination({8.0f, 0.0f, -0.3f}));
    float fastest = 0.0f;
    bool enteredBox = false;
    int frames = 0;
    for (; frames < 600 && !(agent->HasArrived() && !agent->PathPending()); ++frames) {
        Frames(1);
        const glm::vec3 p = agent->GetNode().Position();
        enteredBox |= std::abs(p.x) < 2.0f && std::abs(p.z) < 2.0f;
        fastest = std::max(fastest, glm::length(agent->Velocity()));
    }
    EXPECT_FALSE(enteredBox);
    EXPECT_LT(frames, 600);
    EXPECT_NEAR(fastest, 4.0f, 0.01f);
    EXPECT_LT(DistanceXZ(agent->GetNode().Position(), {8.0f, 0.0f, -0.3f}), 0.05f);
    EXPECT_EQ(agent->PathStatus(), NavPathStatus::Complete);
    const glm::vec3 arrived = agent->GetNode().Position();
    Frames(30);
    EXPECT_EQ(agent->GetNode().Position(), arrived);
    EXPECT_EQ(agent->Velocity(), glm::vec3(0.0f));
}

TEST_F(NavAgents, StoppingDistanceAndStopHoldTheAgentBack) {
    NavMeshAgent* near = Agent("near", {-8.0f, 0.0f, -8.0f});
    near->stoppingDistance = 2.0f;
    near->SetDestination({8.0f, 0.0f, -8.0f});
    NavMeshAgent* held = Agent("held", {-8.0f, 0.0f, 8.0f});
    held->SetDestination({8.0f, 0.0f, 8.0f});
    Frames(2);
    held->SetStopped(true);
    const glm::vec3 heldAt = held->GetNode().Position();
    FramesUntilArrived(*near, 600);
    EXPECT_NEAR(DistanceXZ(near->GetNode().Position(), {8.0f, 0.0f, -8.0f}), 2.0f, 0.05f);
    EXPECT_EQ(held->GetNode().Position(), heldAt);
    EXPECT_EQ(held->Velocity(), glm::vec3(0.0f));
    held->SetStopped(false);
    FramesUntilArrived(*held, 600);
    EXPECT_LT(DistanceXZ(held->GetNode().Position(), {8.0f, 0.0f, 8.0f}), 0.05f);
}

TEST_F(NavAgents, CompletePathCases) {
    NavMeshAgent* agent = Agent("asker", {-8.0f, 0.0f, 0.0f});
    NavMeshAgent* off = Agent("off", {-8.0f, 0.0f, 4.0f});
    off->SetAgentEnabled(false);
    struct Case {
        const char* what;
        NavMeshAgent* agent;
        glm::vec3 to;
        bool complete;
    };
    const Case cases[] = {
        {"open ground", agent, {8.0f, 0.0f, 8.0f}, true},
        {"behind the box", agent, {3.0f, 0.0f, 0.0f}, true},
        {"the middle of the box (its edge is near)", agent, {0.0f, 1.0f, 0.0f}, true},
        {"the separate island", agent, {30.0f, 0.0f, 0.0f}, false},
        {"far from any mesh", agent, {0.0f, 0.0f, 60.0f}, false},
        {"a disabled agent", off, {8.0f, 0.0f, 8.0f}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.agent->HasCompletePath(c.to), c.complete) << c.what;
}

TEST_F(NavAgents, OnMeshOnlyWhereTheMeshIs) {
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
        EXPECT_EQ(Agent(c.what, c.at)->IsOnNavMesh(), c.onMesh) << c.what;
    NavMeshAgent* disabled = Agent("disabled", {6.0f, 0.0f, -6.0f});
    disabled->SetAgentEnabled(false);
    EXPECT_FALSE(disabled->IsOnNavMesh());
}

TEST_F(NavAgents, ReEnabledAgentStartsFromWhereItsNodeIsWithoutItsOldPath) {
    NavMeshAgent* agent = Agent("worker", {-8.0f, 0.0f, -8.0f});
    agent->SetDestination({8.0f, 0.0f, -8.0f});
    Frames(20);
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
    EXPECT_FALSE(agent->HasPath());
    Frames(10);
    EXPECT_LT(DistanceXZ(agent->GetNode().Position(), {-8.0f, 0.0f, 8.0f}), 0.01f);
    agent->SetDestination({8.0f, 0.0f, 8.0f});
    EXPECT_LT(FramesUntilArrived(*agent, 600), 600);
    EXPECT_LT(DistanceXZ(agent->GetNode().Position(), {8.0f, 0.0f, 8.0f}), 0.05f);
}

TEST_F(NavAgents, NodeMovedFromOutsideTakesTheAgentAlong) {
    NavMeshAgent* agent = Agent("pooled", {-8.0f, 0.0f, -8.0f});
    agent->SetDestination({-8.0f, 0.0f, 8.0f});
    Frames(5);
    agent->GetNode().SetPosition({8.0f, 0.0f, -8.0f});
    FramesUntilArrived(*agent, 600);
    EXPECT_LT(DistanceXZ(agent->GetNode().Position(), {-8.0f, 0.0f, 8.0f}), 0.05f);
}

TEST_F(NavAgents, ManyRequestsAtOnceAreSpreadOverFrames) {
    nav.searchStepsPerFrame = 200;
    std::vector<NavMeshAgent*> agents;
    for (int i = 0; i < 40; ++i) {
        agents.push_back(Agent("a" + std::to_string(i), {-10.0f + 0.5f * i, 0.0f, -10.0f}));
        agents.back()->SetDestination({10.0f - 0.5f * i, 0.0f, 10.0f});
    }
    Frames(1);
    int waiting = 0;
    for (NavMeshAgent* a : agents)
        waiting += a->PathPending();
    EXPECT_GT(waiting, 20);
    Frames(60);
    for (NavMeshAgent* a : agents) {
        EXPECT_FALSE(a->PathPending());
        EXPECT_EQ(a->PathStatus(), NavPathStatus::Complete);
    }
}

TEST_F(NavAgents, UnreachableDestinationLeadsToTheNearestPointWithAPartialPath) {
    NavMeshAgent* agent = Agent("stranded", {8.0f, 0.0f, 0.0f});
    agent->SetDestination({30.0f, 0.0f, 0.0f});
    FramesUntilArrived(*agent, 600);
    EXPECT_EQ(agent->PathStatus(), NavPathStatus::Partial);
    EXPECT_GT(agent->GetNode().Position().x, 11.0f);
}

// A 30 x 6 strip with a gate passage across it at x 0..1.
class NavAgentsAtTheGate : public ::testing::Test, public NavTestScene {
protected:
    static constexpr int kPassage = 5;
    void SetUp() override {
        NavGeometry g = Ground(30.0f, 6.0f);
        g.areas.push_back(NavArea{kPassage, {0.0f, -3.0f}, {1.0f, 3.0f}, kGround});
        nav.BuildNow(g);
    }
};

TEST_F(NavAgentsAtTheGate, PassageClosedUnderWayStopsMonstersButNotSurvivors) {
    NavMeshAgent* monster = Agent("monster", {-12.0f, 0.0f, -1.0f}, kMonsters);
    NavMeshAgent* survivor = Agent("survivor", {-12.0f, 0.0f, 1.0f}, kSurvivors);
    monster->SetDestination({12.0f, 0.0f, -1.0f});
    survivor->SetDestination({12.0f, 0.0f, 1.0f});
    Frames(30);
    nav.SetAreaFlags(kPassage, kGate);
    Frames(600);
    EXPECT_LE(monster->GetNode().Position().x, 0.01f);
    EXPECT_NE(monster->PathStatus(), NavPathStatus::Complete);
    EXPECT_LT(DistanceXZ(survivor->GetNode().Position(), {12.0f, 0.0f, 1.0f}), 0.05f);

    nav.SetAreaFlags(kPassage, kGround);  // the gate broken open
    FramesUntilArrived(*monster, 600);
    EXPECT_LT(DistanceXZ(monster->GetNode().Position(), {12.0f, 0.0f, -1.0f}), 0.05f);
}

}  // namespace
}  // namespace eh::test
