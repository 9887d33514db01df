/*
 * Fixes the order and timing of component hooks, and how activity, templates, searches and
 * transforms behave in a node tree. Recorder writes every hook it receives to a shared journal
 * under its own id, and the tests compare that journal with an exact sequence. Hooks arrive at two
 * kinds of moment: immediately, when a component is added, enabled or disabled, and during
 * Scene::Tick. The tests therefore clear the journal between steps to tell the two apart.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/Scene.h"
#include "engine/runtime/Time.h"

namespace eh {
namespace {

std::vector<std::string> journal;

class Recorder : public Component {
public:
    // The id is the test's own label and need not match the name of the node.
    explicit Recorder(std::string id) : id_(std::move(id)) {}
    void Awake() override { journal.push_back(id_ + ".Awake"); }
    void OnEnable() override { journal.push_back(id_ + ".OnEnable"); }
    void Start() override { journal.push_back(id_ + ".Start"); }
    void Update() override { journal.push_back(id_ + ".Update"); }
    void FixedUpdate() override { journal.push_back(id_ + ".FixedUpdate"); }
    void LateUpdate() override { journal.push_back(id_ + ".LateUpdate"); }
    void OnDisable() override { journal.push_back(id_ + ".OnDisable"); }
    void OnDestroy() override { journal.push_back(id_ + ".OnDestroy"); }

private:
    std::string id_;
};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The clock is static, so time left from an earlier test would shift when the next fixed
        // step falls.
        Time::Reset();
        journal.clear();
    }
    Scene scene;
};

TEST_F(LifecycleTest, HooksRunInFrameOrder) {
    Node* n = scene.CreateNode("a");
    n->AddComponent<Recorder>("a");
    // Both ran inside AddComponent, before any tick; Start waits for the first frame.
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    journal.clear();

    scene.Tick(0.02f);  // exactly one fixed step
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
    journal.clear();

    scene.Destroy(n);
    EXPECT_TRUE(journal.empty()) << "destruction waits for the end of the frame";
    // A tick of no length makes no fixed step, but Update and LateUpdate still run, and the node
    // is destroyed after them.
    scene.Tick(0.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
    EXPECT_EQ(scene.FindNode("a"), nullptr);
}

TEST_F(LifecycleTest, ActivationFollowsTheHierarchy) {
    Node* parent = scene.CreateNode("parent");
    Node* child = scene.CreateNode("child", parent);
    parent->SetActive(false);
    // Awake is put off here, not lost: it comes when the parent is switched on below.
    child->AddComponent<Recorder>("c");
    EXPECT_TRUE(journal.empty()) << "a component on an inactive node does not wake";
    EXPECT_TRUE(child->ActiveSelf());
    EXPECT_FALSE(child->ActiveInHierarchy());

    parent->SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
    journal.clear();

    child->SetActive(false);
    // The child is already off, so switching the parent off and on must reach it with neither
    // OnDisable nor OnEnable.
    parent->SetActive(false);
    parent->SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"c.OnDisable"})) << "the child stays off on its own flag";
    journal.clear();

    child->SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"c.OnEnable"})) << "Awake runs once";
}

TEST_F(LifecycleTest, DisabledComponentWaitsToStartUntilEnabled) {
    Node* n = scene.CreateNode("n");
    auto* r = n->AddComponent<Recorder>("r");
    r->SetEnabled(false);
    // Drops the Awake, OnEnable and OnDisable entries made so far, so the empty check concerns the
    // tick alone.
    journal.clear();
    scene.Tick(0.01f);
    EXPECT_TRUE(journal.empty());
    r->SetEnabled(true);
    // OnEnable came from SetEnabled just before; Start and the rest come from this tick. Time from
    // the first tick counts although the component was disabled then.
    scene.Tick(0.01f);
    EXPECT_EQ(journal, (std::vector<std::string>{"r.OnEnable", "r.Start", "r.FixedUpdate", "r.Update",
                                                 "r.LateUpdate"}))
        << "the two 0.01 s frames add up to one fixed step";
}

TEST_F(LifecycleTest, FixedStepsFollowScaledTime) {
    Node* n = scene.CreateNode("n");
    n->AddComponent<Recorder>("r");
    auto fixedCount = [] { return std::count(journal.begin(), journal.end(), std::string("r.FixedUpdate")); };
    journal.clear();
    for (int i = 0; i < 10; ++i)
        scene.Tick(0.01f);  // 0.1 s
    // 0.1 s in steps of 0.02 s makes 5.
    EXPECT_EQ(fixedCount(), 5);
    journal.clear();
    Time::timeScale = 0.0f;
    for (int i = 0; i < 10; ++i)
        scene.Tick(0.01f);
    EXPECT_EQ(fixedCount(), 0) << "no physics while time stands still";
    // Unscaled time ran through both loops, 0.1 + 0.1, while scaled time stopped at 0.1 after the
    // first.
    EXPECT_NEAR(Time::unscaledTime, 0.2, 1e-6);
    EXPECT_NEAR(Time::time, 0.1, 1e-6);
}

TEST_F(LifecycleTest, TemplatesInstantiateWholeTrees) {
    // A template is a function that fills in a root node it is given; nothing of it exists until
    // Instantiate.
    scene.RegisterTemplate("tower", [](Node& root) {
        root.AddComponent<Recorder>("root");
        Node* top = root.CreateChild("top");
        top->AddComponent<Recorder>("top");
        top->SetLocalPosition({0, 3, 0});
    });
    Node* parent = scene.CreateNode("parent");
    parent->SetLocalPosition({10, 0, 0});
    Node* copy = scene.Instantiate("tower", parent);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Parent(), parent);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"root.Awake", "root.OnEnable", "top.Awake", "top.OnEnable"}));
    // The parent's (10, 0, 0) plus the local (0, 3, 0), with the copy's root adding no offset.
    EXPECT_EQ(copy->Find("top")->Position(), glm::vec3(10, 3, 0));
    EXPECT_EQ(scene.Instantiate("missing"), nullptr);

    journal.clear();
    scene.Destroy(copy);
    scene.Tick(0.0f);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), std::string("top.OnDestroy")), 1);
    // The deferred destruction must also take the copy out of its parent's child list.
    EXPECT_EQ(parent->ChildCount(), 0u);
}

TEST_F(LifecycleTest, FindByPathTagAndComponent) {
    Node* a = scene.CreateNode("a");
    Node* b = a->CreateChild("b");
    Node* c = b->CreateChild("c");
    c->tag = "Mine";
    c->AddComponent<Recorder>("c");
    EXPECT_EQ(a->Find("b/c"), c);
    // A bare name is found below the direct children too: c is a grandchild of a.
    EXPECT_EQ(a->Find("c"), c);
    EXPECT_EQ(a->Find("b/x"), nullptr);
    EXPECT_EQ(scene.FindNodesWithTag("Mine"), std::vector<Node*>{c});
    EXPECT_NE(a->GetComponentInChildren<Recorder>(), nullptr);
    // Switching off b makes c inactive through the hierarchy, so the plain search passes over it
    // and the one given true still finds it.
    b->SetActive(false);
    EXPECT_EQ(a->GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_NE(a->GetComponentInChildren<Recorder>(true), nullptr);
    // Starts at c itself, and works although c is inactive at this point.
    EXPECT_EQ(c->GetComponentInParent<Recorder>(), c->GetComponent<Recorder>());
}

TEST(TransformTest, WorldAndLocalAgree) {
    Scene scene;
    Node* parent = scene.CreateNode("p");
    parent->SetLocalPosition({1, 0, 0});
    parent->SetLocalEulerAngles({0, 90, 0});
    Node* child = parent->CreateChild("c");
    // The 90 degree turn about y carries +z to +x, so the offset becomes (2, 0, 0), and adding the
    // parent's (1, 0, 0) gives x = 3 and z = 0.
    child->SetLocalPosition({0, 0, 2});  // two units ahead of a parent facing +x
    const glm::vec3 p = child->Position();
    EXPECT_NEAR(p.x, 3.0f, 1e-5f);
    EXPECT_NEAR(p.z, 0.0f, 1e-5f);
    EXPECT_NEAR(parent->Forward().x, 1.0f, 1e-5f);

    // Passing true keeps the world pose, so the position and angle inherited from the old parent
    // move into the child's local values.
    child->SetParent(nullptr, true);
    EXPECT_NEAR(child->Position().x, 3.0f, 1e-5f);
    EXPECT_NEAR(child->EulerAngles().y, 90.0f, 1e-3f);

    child->SetPosition({5, 1, 5});
    // With no parent left, a world position is stored as the local one unchanged, so an exact
    // comparison holds.
    EXPECT_EQ(child->LocalPosition(), glm::vec3(5, 1, 5));
}

}  // namespace
}  // namespace eh
