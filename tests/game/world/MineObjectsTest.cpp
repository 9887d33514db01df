/*
 * Tests how MineObjects picks a mine for a survivor, how it asks an agent for paths, and which
 * mines it restores. Small test types feed it: mines that count their restores, an agent that
 * records the points it is asked about, and workers that pass as survivors through a cast. Whether
 * a mine is busy is worked out from the workers' targets, which the registry reads through the
 * targetOf hook set in SetUp. The order in which mines are added matters, because the search can
 * stop early.
 */
#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/nav/NavAgent.h"
#include "engine/runtime/Scene.h"
#include "game/contracts/IMine.h"
#include "game/world/LocationRegistries.h"
#include "game/world/Zone.h"

namespace eh {
namespace {

class TestMine : public IMine {
public:
    int restores = 0;
    int StartMine(int, Node*, bool) override { return 0; }
    void Destruct() override { Destructed = true; }
    void Restore() override {
        ++restores;
        Destructed = false;
    }
};

// Answers path questions from a list of unreachable points and remembers what it was asked.
class TestAgent : public NavAgent {
public:
    bool enabled = true;
    glm::vec3 position{0.0f};
    std::vector<glm::vec3> unreachable;
    std::vector<glm::vec3> asked;

    bool IsAgentEnabled() const override { return enabled; }
    glm::vec3 AgentPosition() const override { return position; }
    bool HasCompletePath(const glm::vec3& to) override {
        // Recorded before the answer is known, so refused points are listed too.
        asked.push_back(to);
        for (const glm::vec3& point : unreachable)
            if (glm::distance(point, to) < 0.01f) return false;
        return true;
    }
    // Movement is not what the mine search asks about.
    void SetAgentEnabled(bool on) override { enabled = on; }
    bool SetDestination(const glm::vec3&) override { return true; }
    float Speed() const override { return 0.0f; }
    void SetSpeed(float) override {}
    bool IsStopped() const override { return true; }
    void SetStopped(bool) override {}
    glm::vec3 Velocity() const override { return glm::vec3(0.0f); }
    bool IsOnNavMesh() const override { return true; }
};

// A survivor as the registry sees it: something with a current target.
struct TestWorker {
    IMine* target = nullptr;
};

// Undoes the cast made in AddWorker, so it may only be given pointers that were registered there.
IMine* TargetOfWorker(const Survivor* survivor) {
    return reinterpret_cast<const TestWorker*>(survivor)->target;
}

class MineObjectsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // This hook is how the registry learns a worker's target. Without it the real lookup would
        // read a TestWorker as if it were a Survivor.
        survivorsInLocation.targetOf = TargetOfWorker;
        mines.survivors = &survivorsInLocation;
        lockedZone = scene.CreateNode("lockedZone")->AddComponent<Zone>();
        lockedZone->IsLocked = true;
        openZone = scene.CreateNode("openZone")->AddComponent<Zone>();
        openZone->IsLocked = false;
    }

    TestMine& AddMine(ResourceType type, glm::vec3 position, Zone* zone = nullptr) {
        TestMine& mine = pool.emplace_back();
        mine.ResourceType = type;
        // A mine with a null zone is still offered by the search; only a locked zone rules it out.
        mine.ZoneParent = zone;
        Node* node = scene.CreateNode("mine" + std::to_string(pool.size()));
        node->SetLocalPosition(position);
        mine.ResourceTransform = node;
        // The mine's own address doubles as its collider, which gives each mine a distinct one
        // without any physics.
        mines.AddMineObject(&mine, reinterpret_cast<Collider*>(&mine));
        return mine;
    }
    void AddWorker(IMine* target) {
        TestWorker& worker = workers.emplace_back(TestWorker{target});
        survivorsInLocation.AddSurvivor(reinterpret_cast<Survivor*>(&worker));
    }

    Scene scene;
    // Deques, because the registries keep raw pointers and the tests keep references: adding at
    // the end of a deque does not move the elements already there.
    std::deque<TestMine> pool;
    std::deque<TestWorker> workers;
    SurvivorsInLocation survivorsInLocation;
    MineObjects mines;
    Zone* lockedZone = nullptr;
    Zone* openZone = nullptr;
};

TEST_F(MineObjectsTest, SearchTakesTheNearestOpenFreeStandingMineOfTheResource) {
    const glm::vec3 from{0.0f};
    // Each mine that must be passed over is nearer than the winner: another resource at 1, a
    // destroyed one at 2, a locked zone at 3 and a busy one at 4. The busy one also shows that
    // being closer than five units ends the search only for a mine that qualifies. That leaves 9
    // ahead of 20.
    TestMine& otherKind = AddMine(ResourceType::Rock, {1, 0, 0});
    TestMine& destroyed = AddMine(ResourceType::Wood, {2, 0, 0});
    destroyed.Destructed = true;
    AddMine(ResourceType::Wood, {3, 0, 0}, lockedZone);
    TestMine& busy = AddMine(ResourceType::Wood, {4, 0, 0});
    AddWorker(&busy);
    // A worker without a target must not disturb the busy check.
    AddWorker(nullptr);
    TestMine& far = AddMine(ResourceType::Wood, {20, 0, 0});
    TestMine& nearer = AddMine(ResourceType::Wood, {0, 0, 9}, openZone);

    EXPECT_EQ(mines.GetMineObjectForSurvivor(from, ResourceType::Wood, nullptr), &nearer);
    EXPECT_EQ(mines.GetMineObjectForSurvivor(from, ResourceType::Rock, nullptr), &otherKind);
    EXPECT_EQ(mines.GetMineObjectForSurvivor(from, ResourceType::Ore, nullptr), nullptr);

    TestAgent agent;
    // The agent stands at the origin, so the question for the mine at z = 9 is put at z = 10. With
    // that refused, the search has to fall back to the mine at x = 20.
    agent.unreachable = {glm::vec3(0, 0, 10)};  // one unit beyond `nearer`, seen from the agent
    EXPECT_EQ(mines.GetMineObjectForSurvivor(from, ResourceType::Wood, &agent), &far);
    EXPECT_TRUE(mines.MineBusy(&busy));
    EXPECT_FALSE(mines.MineBusy(&far));
}

TEST_F(MineObjectsTest, SearchStopsAtTheFirstMineCloserThanFiveUnits) {
    // At 8 units this one is a candidate but does not end the search. The next, at 4.5, does, so
    // the mine at 1 is never considered.
    AddMine(ResourceType::Wood, {8, 0, 0});
    TestMine& closeEnough = AddMine(ResourceType::Wood, {4.5f, 0, 0});
    AddMine(ResourceType::Wood, {1, 0, 0});  // nearer, but registered later

    EXPECT_EQ(mines.GetMineObjectForSurvivor(glm::vec3(0.0f), ResourceType::Wood, nullptr), &closeEnough);
}

TEST_F(MineObjectsTest, PathsAreAskedOneUnitBeyondThePointAndADisabledAgentAsksNothing) {
    struct Case {
        bool enabled;
        glm::vec3 agentAt;
        glm::vec3 to;
        bool reachable;
        // Empty when no question may reach the agent at all.
        std::optional<glm::vec3> asked;
    };
    // The point asked about lies on the line from the agent through the target, one unit further:
    // from 0 to -4 on z gives -5. When both places are the same there is no direction to extend,
    // so the target itself is asked.
    const Case cases[] = {
        {true, {0, 0, 0}, {10, 0, 0}, true, glm::vec3(11, 0, 0)},
        {true, {0, 0, 0}, {0, 0, -4}, false, glm::vec3(0, 0, -5)},
        {true, {3, 0, 3}, {3, 0, 3}, true, glm::vec3(3, 0, 3)},  // standing on it
        {false, {0, 0, 0}, {10, 0, 0}, false, std::nullopt},
    };
    for (const Case& c : cases) {
        TestAgent agent;
        agent.enabled = c.enabled;
        agent.position = c.agentAt;
        if (!c.reachable && c.asked) agent.unreachable = {*c.asked};
        // A disabled agent counts as having a path, so its row expects true although its reachable
        // field is false.
        EXPECT_EQ(mines.IsCorrectPath(&agent, c.to), c.reachable || !c.enabled);
        ASSERT_EQ(agent.asked.size(), c.asked ? 1u : 0u);
        if (c.asked) {
            EXPECT_LT(glm::distance(agent.asked[0], *c.asked), 1e-5f);
        }
    }
    // No agent means no objection, which is why the searches above that pass nullptr skip the path
    // check.
    EXPECT_TRUE(mines.IsCorrectPath(nullptr, glm::vec3(5.0f)));
}

TEST_F(MineObjectsTest, RestoringAllBringsBackOnlyTheDestroyedMines) {
    TestMine& standing = AddMine(ResourceType::Wood, {1, 0, 0});
    TestMine& felled = AddMine(ResourceType::Wood, {2, 0, 0});
    // Its zone is locked, which keeps it out of the search but must not keep it from being
    // restored.
    TestMine& crushed = AddMine(ResourceType::Rock, {3, 0, 0}, lockedZone);
    felled.Destruct();
    crushed.Destruct();

    mines.RestoreAllMinings();

    // Restore must not even be called on a standing mine; checking the Destructed flag alone would
    // not show that.
    EXPECT_EQ(standing.restores, 0);
    EXPECT_EQ(felled.restores, 1);
    EXPECT_EQ(crushed.restores, 1);
    EXPECT_FALSE(felled.Destructed);
    EXPECT_FALSE(crushed.Destructed);
}

}  // namespace
}  // namespace eh
