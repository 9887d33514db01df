/*
 * Checks how the layer collision table decides which overlapping volumes report to each other,
 * which pairs are considered at all, and what ray queries hit. Volumes are placed overlapping,
 * Step advances the world, and a ReportLog on one node collects the enter, stay and exit lines to
 * compare. The fixture switches off two layer pairs before each test, and the case tables rely on
 * exactly those.
 */
#include <gtest/gtest.h>

#include "PhysicsTestScene.h"

namespace eh::test {
namespace {

// Layers 3 and 4 meet, 3 and 5 do not; 6 does not meet itself. Every other pair meets.
class LayerMeeting : public ::testing::Test, public PhysicsTestScene {
protected:
    void SetUp() override {
        physics.SetLayerCollision(3, 5, false);
        physics.SetLayerCollision(6, 6, false);
    }
    Node* Volume(const std::string& name, glm::vec3 at, bool trigger, int layer) {
        return Sphere(name, at, 1.0f, trigger, layer);
    }
};

struct PairCase {
    const char* name;
    int layerA;
    bool triggerA;
    int layerB;
    bool triggerB;
    // Whether the first volume's log gets an enter and then a stay; otherwise it must remain
    // empty.
    bool reports;
};

// A report needs layers that meet and at least one trigger: two solids stay silent even on meeting
// layers. The log sits on the first volume, so the solid and trigger case also shows that a solid
// hears about a trigger.
TEST_F(LayerMeeting, OverlappingVolumesReportOnlyWhenTheirLayersMeet) {
    const PairCase cases[] = {
        {"two triggers, layers meet", 3, true, 4, true, true},
        {"two triggers, layers do not meet", 3, true, 5, true, false},
        {"trigger and solid, layers meet", 3, true, 4, false, true},
        {"solid and trigger, layers meet", 4, false, 3, true, true},
        {"trigger and solid, layers do not meet", 3, true, 5, false, false},
        {"two solids, layers meet", 3, false, 4, false, false},
        {"two triggers on a layer that does not meet itself", 6, true, 6, true, false},
        {"two triggers on a layer that meets itself", 4, true, 4, true, true},
    };
    float x = 0.0f;
    for (const PairCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Gives each case its own spot, 10 apart, well beyond the reach of the volumes.
        x += 10.0f;
        Node* a = Volume("a", {x, 0, 0}, c.triggerA, c.layerA);
        Node* b = Volume("b", {x + 0.5f, 0, 0}, c.triggerB, c.layerB);
        auto* log = a->AddComponent<ReportLog>();
        Step();
        // The centres go from 0.5 to 0.4 apart, so the overlap never ends and the second step must
        // say stay, not exit and enter again.
        b->SetPosition({x + 0.3f, 0, 0});  // moved while overlapping: searched again
        a->SetPosition({x - 0.1f, 0, 0});
        Step();
        const std::vector<std::string> expected =
            c.reports ? std::vector<std::string>{"enter b", "stay b"} : std::vector<std::string>{};
        EXPECT_EQ(log->lines, expected);
        scene.DestroyImmediate(a);
        scene.DestroyImmediate(b);
    }
}

struct LayerChangeCase {
    const char* name;
    bool triggerChanges;  // the trigger's node changes layer, else the visitor's
    int from, to;
    std::vector<std::string> lines;  // of the trigger, one step before the change and two after
};

// Neither node moves after the first step, so the layer change alone must make the world look at
// the pair again. Going from layer 5 to 4 gives nothing, then enter, then stay; going from 4 to 5
// gives enter, then exit, then nothing. A change between two meeting layers must not interrupt the
// overlap.
TEST_F(LayerMeeting, LayerChangedWhileOverlappingReportsWithoutAMove) {
    const LayerChangeCase cases[] = {
        {"visitor into a layer that meets", false, 5, 4, {"enter visitor", "stay visitor"}},
        {"visitor out to a layer that does not meet", false, 4, 5, {"enter visitor", "exit visitor"}},
        {"visitor between two layers that meet",
         false,
         4,
         3,
         {"enter visitor", "stay visitor", "stay visitor"}},
        {"trigger into a layer that meets", true, 5, 4, {"enter visitor", "stay visitor"}},
        {"trigger out to a layer that does not meet", true, 4, 5, {"enter visitor", "exit visitor"}},
    };
    float x = 0.0f;
    for (const LayerChangeCase& c : cases) {
        SCOPED_TRACE(c.name);
        x += 10.0f;
        // The visitor, a solid, stays on 3 while the trigger changes; the trigger stays on 3 otherwise.
        Node* trigger = Volume("trigger", {x, 0, 0}, true, c.triggerChanges ? c.from : 3);
        Node* visitor = Volume("visitor", {x + 0.5f, 0, 0}, false, c.triggerChanges ? 3 : c.from);
        auto* log = trigger->AddComponent<ReportLog>();
        Step();
        (c.triggerChanges ? trigger : visitor)->SetLayer(c.to);
        Step();
        Step();
        EXPECT_EQ(log->lines, c.lines);
        scene.DestroyImmediate(trigger);
        scene.DestroyImmediate(visitor);
    }
}

// No Step runs between the layer change and the rays, so the queries themselves must see the new
// layer.
TEST_F(LayerMeeting, QueriesSeeALayerChangeAtOnce) {
    Node* wall = Box("wall", {0, 0, 5}, {4, 4, 1}, false, 3);
    ASSERT_TRUE(physics.Raycast({0, 0, 0}, {0, 0, 1}, 10, LayerBit(3)));
    wall->SetLayer(4);
    EXPECT_FALSE(physics.Raycast({0, 0, 0}, {0, 0, 1}, 10, LayerBit(3)));
    EXPECT_TRUE(physics.Raycast({0, 0, 0}, {0, 0, 1}, 10, LayerBit(4)));
}

// A crowd standing on one spot on a layer that does not meet itself is never looked at pairwise,
// however it moves; one volume on a layer it meets is.
TEST_F(LayerMeeting, ACrowdOnALayerThatDoesNotMeetItselfIsNeverAPairCandidate) {
    // All 50 lie within 0.49 of each other in x, so each overlaps all the others: 1225 pairs if
    // the layer met itself.
    std::vector<Node*> crowd;
    for (int i = 0; i < 50; ++i)
        crowd.push_back(Volume("monster" + std::to_string(i), {0.01f * i, 0, 0}, true, 6));
    for (int step = 0; step < 5; ++step) {
        // Moving everyone before every step gives the world a reason to search for each of them
        // again.
        for (Node* n : crowd)
            n->SetPosition(n->Position() + glm::vec3(0, 0, 0.1f));
        Step();
    }
    EXPECT_EQ(physics.PairCandidateCount(), 0u);
    EXPECT_EQ(physics.OverlapCount(), 0u);

    // Five steps of 0.1 have brought the crowd to z 0.5, where the target appears. It meets layer
    // 6, so it overlaps each of the 50 exactly once, while the candidate count may be higher.
    Volume("target", {0, 0, 0.5f}, true, 4);
    Step();
    EXPECT_GE(physics.PairCandidateCount(), crowd.size());
    EXPECT_EQ(physics.OverlapCount(), crowd.size());
}

}  // namespace
}  // namespace eh::test
