#include <gtest/gtest.h>

#include "PhysicsTestScene.h"

namespace eh::test {
namespace {

class TriggerReports : public ::testing::Test, public PhysicsTestScene {
protected:
    void SetUp() override {
        volume = Sphere("volume", {0, 0, 0}, 1.0f);
        log = volume->AddComponent<ReportLog>();
        visitor = Sphere("visitor", {5, 0, 0}, 0.5f, false);
        visitorLog = visitor->AddComponent<ReportLog>();
    }
    Node* volume = nullptr;
    Node* visitor = nullptr;
    ReportLog* log = nullptr;
    ReportLog* visitorLog = nullptr;
};

TEST_F(TriggerReports, EnterStayExitReachBothNodes) {
    Step();
    EXPECT_TRUE(log->lines.empty());
    visitor->SetPosition({1.2f, 0, 0});
    Step();
    Step();
    visitor->SetPosition({3.0f, 0, 0});
    Step();
    Step();
    EXPECT_EQ(log->lines, (std::vector<std::string>{"enter visitor", "stay visitor", "exit visitor"}));
    EXPECT_EQ(visitorLog->lines, (std::vector<std::string>{"enter volume", "stay volume", "exit volume"}));
}

TEST_F(TriggerReports, VolumeSwitchedOffAndOnReportsEnterAgain) {
    visitor->SetPosition({0.5f, 0, 0});
    Step();
    auto* collider = volume->GetComponent<Collider>();
    collider->SetEnabled(false);
    collider->SetEnabled(true);
    Step();
    EXPECT_EQ(log->Count("enter visitor"), 2);
    EXPECT_EQ(log->Count("exit visitor"), 0);

    volume->SetActive(false);
    Step();
    volume->SetActive(true);
    Step();
    EXPECT_EQ(log->Count("enter visitor"), 3);
    EXPECT_EQ(visitorLog->Count("enter volume"), 3);
}

// A volume pulsed off and on (as detectors are, to hear again about what stands in them) must not
// swallow the exit of something that left in the same step.
TEST_F(TriggerReports, VolumePulsedInTheStepTheVisitorLeavesStillReportsTheExit) {
    visitor->SetPosition({0.5f, 0, 0});
    Step();
    auto* collider = volume->GetComponent<Collider>();
    visitor->SetPosition({3.0f, 0, 0});
    collider->SetEnabled(false);
    collider->SetEnabled(true);
    Step();
    EXPECT_EQ(log->lines, (std::vector<std::string>{"enter visitor", "exit visitor"}));
    EXPECT_EQ(visitorLog->lines, (std::vector<std::string>{"enter volume", "exit volume"}));

    visitor->SetPosition({0.5f, 0, 0});
    Step();
    collider->SetEnabled(false);
    Step();
    collider->SetEnabled(true);
    visitor->SetPosition({3.0f, 0, 0});
    Step();
    EXPECT_EQ(log->Count("exit visitor"), 1)
        << "a volume that stayed off over a step forgets quietly, as before";
}

// Small steps out and back in, each shorter than the broadphase keeps pairs for: the exit and the
// second enter still come on the step the spheres part and touch again, while elsewhere a runner
// makes the broadphase search on every step.
TEST_F(TriggerReports, SmallStepsOutAndBackInReportExitAndEnterOnTime) {
    Node* runner = Sphere("runner", {100, 0, 0}, 0.5f);
    struct Move {
        float x;
        const char* line;  // the report of this step, or none
    };
    const Move moves[] = {{1.40f, "enter visitor"}, {1.46f, "stay visitor"}, {1.54f, "exit visitor"},
                          {1.60f, nullptr},         {1.54f, nullptr},        {1.46f, "enter visitor"}};
    for (const Move& m : moves) {
        SCOPED_TRACE(m.x);
        log->lines.clear();
        visitor->SetPosition({m.x, 0, 0});
        runner->SetPosition(runner->Position() + glm::vec3(0, 0, 5));
        Step();
        EXPECT_EQ(log->lines, m.line ? std::vector<std::string>{m.line} : std::vector<std::string>{});
    }
}

TEST_F(TriggerReports, TeleportedVolumeLeavesNoStaleContact) {
    visitor->SetPosition({0.5f, 0, 0});
    Step();
    visitor->SetPosition({50, 0, 0});
    Step();
    visitor->SetPosition({0.2f, 0, 0});
    Step();
    EXPECT_EQ(log->lines, (std::vector<std::string>{"enter visitor", "exit visitor", "enter visitor"}));
}

TEST_F(TriggerReports, LayerMatrixKeepsPairsApart) {
    volume->layer = 3;
    visitor->layer = 4;
    physics.SetLayerCollision(3, 4, false);
    visitor->SetPosition({0.5f, 0, 0});
    Step();
    EXPECT_TRUE(log->lines.empty());
    physics.SetLayerCollision(3, 4, true);
    Step();
    EXPECT_EQ(log->Count("enter visitor"), 1);
}

TEST_F(TriggerReports, SolidsDoNotReportToEachOther) {
    volume->GetComponent<Collider>()->SetTrigger(false);
    visitor->SetPosition({0.5f, 0, 0});
    Step();
    EXPECT_TRUE(log->lines.empty());
    EXPECT_EQ(physics.OverlapCount(), 0u);
}

TEST_F(TriggerReports, BoxAndScaledShapes) {
    Node* box = Box("box", {0, 0, 10}, {2, 2, 2}, true);
    auto* boxLog = box->AddComponent<ReportLog>();
    visitor->SetPosition({0, 0, 11.4f});  // 0.4 from the face: the sphere of radius 0.5 touches it
    Step();
    EXPECT_EQ(boxLog->Count("enter visitor"), 1);
    visitor->SetPosition({0, 0, 12.0f});
    Step();
    EXPECT_EQ(boxLog->Count("exit visitor"), 1);
    box->SetLocalScale(glm::vec3(2.5f));  // half size 2.5 now reaches z 12.5
    Step();
    EXPECT_EQ(boxLog->Count("enter visitor"), 2);
}

// Pairs whose objects stand still keep their last contacts instead of being tested again; a turn in
// place, a step in either direction or a rest of many steps must still read true.
TEST_F(TriggerReports, ARestingPairKeepsItsContactsUntilEitherSideMoves) {
    Node* bar = Box("bar", {0, 0, 10}, {2.0f, 0.2f, 0.2f}, true);
    auto* barLog = bar->AddComponent<ReportLog>();
    visitor->SetPosition({0, 0.9f, 10});  // above the middle of the lying bar, within its leaf
    for (int i = 0; i < 3; ++i)
        Step();
    EXPECT_TRUE(barLog->lines.empty());
    bar->SetEulerAngles({0, 0, 90});  // stands up in place and reaches it
    for (int i = 0; i < 4; ++i)
        Step();
    EXPECT_EQ(barLog->lines,
              (std::vector<std::string>{"enter visitor", "stay visitor", "stay visitor", "stay visitor"}))
        << "touching while both rest";
    bar->SetEulerAngles({0, 0, 0});
    Step();
    EXPECT_EQ(barLog->Count("exit visitor"), 1) << "lying down again in place";
    visitor->SetPosition({0.9f, 0.05f, 10});  // onto the bar's end
    Step();
    Step();
    visitor->SetPosition({1.6f, 0.05f, 10});  // just off it, still near enough to stay a pair
    Step();
    EXPECT_EQ(barLog->Count("enter visitor"), 2);
    EXPECT_EQ(barLog->Count("exit visitor"), 2) << "the mover's side of a pair counts too";
}

TEST_F(TriggerReports, HandlerThatDestroysTheOtherIsSafe) {
    struct Eater : Component {
        void OnTriggerEnter(Collider& other) override { GetScene().DestroyImmediate(&other.GetNode()); }
    };
    volume->AddComponent<Eater>();
    visitor->SetPosition({0.5f, 0, 0});
    Step();
    EXPECT_EQ(scene.FindNode("visitor"), nullptr);
    Step();
    EXPECT_EQ(physics.ColliderCount(), 1u);
}

TEST_F(TriggerReports, ChildVolumeFollowsItsParent) {
    Node* parent = scene.CreateNode("parent");
    Node* child = scene.CreateNode("child", parent);
    child->SetLocalPosition({0, 0, 2});
    Collider::AddSphere(*child, 0.5f, false);
    parent->SetPosition({0, 0, -2});
    Step();
    EXPECT_EQ(log->Count("enter child"), 1);
}

}  // namespace
}  // namespace eh::test
