/*
 * Checks which per-frame hooks a component type is registered for, when Start runs, and when
 * transform listeners are told of a change. HooksOf is tested at compile time by static
 * assertions, and then real scenes are ticked to see the same choice at run time. Components write
 * their calls to one shared journal, which Frame clears, fills by a single tick and returns. The
 * transform tests instead count notifications in Watcher and compare the node's transform version.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/runtime/Scene.h"
#include "engine/runtime/Time.h"

namespace eh {
namespace {

// Shared by the tests in this file, so it has to be emptied before each use: Frame and the
// fixture's SetUp both do that.
std::vector<std::string> journal;

// Components that override one per-frame hook each, or none, or inherit one from a base.
class Updater : public Component {
public:
    void Start() override { journal.push_back(node()->name + ".Start"); }
    void Update() override { journal.push_back(node()->name + ".Update"); }
};
class LateUpdater : public Component {
public:
    void LateUpdate() override { journal.push_back(node()->name + ".LateUpdate"); }
};
class FixedUpdater : public Component {
public:
    void FixedUpdate() override { journal.push_back(node()->name + ".FixedUpdate"); }
};
class InheritsUpdate : public Updater {};
class Quiet : public Component {
public:
    void Start() override { journal.push_back(node()->name + ".Start"); }
};
// A second, unrelated Update beside the hook: the detection cannot see through it.
class OverloadedUpdate : public Component {
public:
    using Component::Update;
    // The using-declaration keeps the inherited Update visible beside this overload, which makes
    // the bare name ambiguous when its address is taken.
    void Update(float) {}
};
class Watcher : public Component {
public:
    int changes = 0;
    void OnTransformChanged() override { ++changes; }
};

static_assert(HooksOf<Component>() == 0);
static_assert(HooksOf<Quiet>() == 0, "Start alone is no per-frame hook");
static_assert(HooksOf<Updater>() == kUpdateHook);
static_assert(HooksOf<LateUpdater>() == kLateUpdateHook);
static_assert(HooksOf<FixedUpdater>() == kFixedUpdateHook);
static_assert(HooksOf<InheritsUpdate>() == kUpdateHook, "an override in a base class counts");
// Masks out the update bit, so the assertion says nothing about the other hooks of this type.
static_assert((HooksOf<OverloadedUpdate>() & kUpdateHook) != 0, "what cannot be proven counts as a hook");
static_assert(HooksOf<Watcher>() == kTransformChangedHook);

template <class T>
T* Add(Scene& scene, const std::string& name, Node* parent = nullptr) {
    // The node's name becomes the prefix of the component's journal entries. Without a parent
    // given, null is passed on.
    return scene.CreateNode(name, parent)->AddComponent<T>();
}

// One frame of exactly one fixed step; what it called.
std::vector<std::string> Frame(Scene& scene) {
    // Cleared first, so calls made while the scene was being built do not show up in the result.
    journal.clear();
    scene.Tick(0.02f);
    return journal;
}

struct HookCase {
    const char* name;
    std::function<void(Scene&)> build;
    std::vector<std::string> calls;  // in a frame after the first
};

// Each case builds its own scene and compares the second frame, in which no Start should appear
// any more.
TEST(FrameHooksTest, EachComponentIsCalledOnlyForTheHooksItOverrides) {
    const std::vector<HookCase> cases{
        {"update", [](Scene& s) { Add<Updater>(s, "u"); }, {"u.Update"}},
        {"late update", [](Scene& s) { Add<LateUpdater>(s, "l"); }, {"l.LateUpdate"}},
        {"fixed update", [](Scene& s) { Add<FixedUpdater>(s, "f"); }, {"f.FixedUpdate"}},
        {"inherited update", [](Scene& s) { Add<InheritsUpdate>(s, "i"); }, {"i.Update"}},
        {"none", [](Scene& s) { Add<Quiet>(s, "q"); }, {}},
        {"creation order within each hook",
         [](Scene& s) {
             // The kinds are mixed on purpose: the result must be grouped by hook, fixed step
             // first and late update last, while c stays before f and a before d. Quiet component
             // b adds nothing.
             Add<Updater>(s, "a");
             Add<Quiet>(s, "b");
             Add<FixedUpdater>(s, "c");
             Add<Updater>(s, "d");
             Add<LateUpdater>(s, "e");
             Add<FixedUpdater>(s, "f");
         },
         {"c.FixedUpdate", "f.FixedUpdate", "a.Update", "d.Update", "e.LateUpdate"}},
    };
    for (const HookCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Time is static and outlives the scenes, so every case begins from a reset clock.
        Time::Reset();
        Scene scene;
        c.build(scene);
        // Takes up the Start calls, such as u.Start, that would otherwise be in the compared
        // frame.
        Frame(scene);
        EXPECT_EQ(Frame(scene), c.calls);
    }
}

class PendingStartTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        journal.clear();
    }
    Scene scene;
};

TEST_F(PendingStartTest, PooledObjectsPutAwayBeforeTheirFirstFrameWaitForNothing) {
    Node* pool = scene.CreateNode("pool");
    std::vector<Node*> items;
    // The components are added while the item is active, so 100 of them have become due for Start
    // before SetActive(false) withdraws them two by two.
    for (int i = 0; i < 50; ++i) {
        Node* item = scene.CreateNode("item" + std::to_string(i), pool);
        item->AddComponent<Updater>();
        item->AddComponent<Quiet>();
        item->SetActive(false);
        items.push_back(item);
    }
    EXPECT_EQ(scene.PendingStartCount(), 0u);
    EXPECT_TRUE(Frame(scene).empty());

    items[7]->SetActive(true);
    // One for the Updater and one for the Quiet. Both write item7.Start, but just the Updater has
    // an Update to follow.
    EXPECT_EQ(scene.PendingStartCount(), 2u);
    EXPECT_EQ(Frame(scene), (std::vector<std::string>{"item7.Start", "item7.Start", "item7.Update"}));
    EXPECT_EQ(scene.PendingStartCount(), 0u);

    // Off and on with no frame between: a component that has already started must not join the
    // waiting list again.
    items[7]->SetActive(false);
    items[7]->SetActive(true);
    EXPECT_EQ(Frame(scene), (std::vector<std::string>{"item7.Update"})) << "Start runs once";
}

TEST_F(PendingStartTest, DisablingBeforeStartAndEnablingAgainStartsOnce) {
    auto* a = Add<Updater>(scene, "a");
    a->SetEnabled(false);
    EXPECT_EQ(scene.PendingStartCount(), 0u);
    // On, off and on again must leave one entry, not two; a duplicate would show in the count
    // below.
    a->SetEnabled(true);
    a->SetEnabled(false);
    a->SetEnabled(true);
    EXPECT_EQ(scene.PendingStartCount(), 1u);
    EXPECT_EQ(Frame(scene), (std::vector<std::string>{"a.Start", "a.Update"}));
}

class EnablesAnother : public Component {
public:
    // Must be set before the first frame, because Start uses it without a null check.
    Component* other = nullptr;
    void Start() override {
        journal.push_back(node()->name + ".Start");
        other->SetEnabled(true);
    }
};

TEST_F(PendingStartTest, AComponentEnabledByAStartStartsInTheSamePass) {
    auto* first = Add<EnablesAnother>(scene, "first");
    auto* second = Add<Updater>(scene, "second");
    // Takes second off the waiting list, so it can start in this frame only if the pass picks up
    // entries added while it runs.
    second->SetEnabled(false);
    first->other = second;
    EXPECT_EQ(Frame(scene), (std::vector<std::string>{"first.Start", "second.Start", "second.Update"}));
}

TEST_F(PendingStartTest, DestroyingAComponentBeforeItStartsForgetsIt) {
    Node* n = scene.CreateNode("n");
    auto* u = n->AddComponent<Updater>();
    // Removing a component takes effect at once, so the count is already 0 without a tick.
    // Destroying node m below is deferred, and its component still gets a Start and an Update.
    n->RemoveComponent(u);
    EXPECT_EQ(scene.PendingStartCount(), 0u);
    Node* m = scene.CreateNode("m");
    m->AddComponent<Updater>();
    scene.Destroy(m);
    EXPECT_EQ(Frame(scene), (std::vector<std::string>{"m.Start", "m.Update"}))
        << "a node goes at the end of the frame, and lives until then";
    EXPECT_TRUE(Frame(scene).empty());
}

TEST(TransformChangedTest, ListenersHearTheirNodeAndEveryParentMove) {
    Scene scene;
    Node* parent = scene.CreateNode("parent");
    Node* child = scene.CreateNode("child", parent);
    auto* watcher = child->AddComponent<Watcher>();
    parent->SetLocalPosition({1, 0, 0});
    child->SetLocalEulerAngles({0, 45, 0});
    parent->SetLocalScale(glm::vec3(2.0f));
    // One for the parent's move, one for the child's own turn and one for the parent's scale.
    EXPECT_EQ(watcher->changes, 3);

    watcher->SetEnabled(false);
    parent->SetLocalPosition({2, 0, 0});
    EXPECT_EQ(watcher->changes, 3) << "a disabled component hears nothing";
    watcher->SetEnabled(true);
    child->SetParent(nullptr, true);
    EXPECT_EQ(watcher->changes, 4) << "moving under another parent is a change too";
    parent->SetActive(false);
    parent->SetLocalPosition({3, 0, 0});
    EXPECT_EQ(watcher->changes, 4) << "the old parent is nothing to it any more";
}

// Each case writes one value to a parent that already has a full transform, and looks for the
// effect on the parent, on its child and on the child's version number.
TEST(TransformChangedTest, WritingTheValueANodeHasIsNoChange) {
    const glm::vec3 at{0, 2, 3};
    // Four halves give a length of exactly 1, so normalising would not alter the value.
    const glm::quat turned{0.5f, 0.5f, 0.5f, 0.5f};
    const glm::vec3 scale{2, 2, 2};
    using Write = void (*)(Node&);
    struct Case {
        const char* what;
        Write write;
        bool changes;
    };
    const Case cases[] = {
        {"the same position",
         [](Node& n) {
             n.SetLocalPosition({0, 2, 3});
         },
         false},
        {"the same world position",
         [](Node& n) {
             // The node has no parent, so its world position and its local one are the same.
             n.SetPosition({0, 2, 3});
         },
         false},
        {"the same rotation",
         [](Node& n) {
             n.SetLocalRotation({0.5f, 0.5f, 0.5f, 0.5f});
         },
         false},
        {"the same scale",
         [](Node& n) {
             n.SetLocalScale({2, 2, 2});
         },
         false},
        {"another position",
         [](Node& n) {
             n.SetLocalPosition({0, 2, 4});
         },
         true},
        {"another rotation",
         [](Node& n) {
             n.SetLocalRotation({0.5f, -0.5f, 0.5f, 0.5f});
         },
         true},
        {"another scale",
         [](Node& n) {
             n.SetLocalScale({2, 2, 1});
         },
         true},
        {"-0 for +0",
         [](Node& n) {
             // These compare equal with ==, yet a change is expected, so the check for an
             // unchanged value has to tell the sign of zero apart.
             n.SetLocalPosition({-0.0f, 2, 3});
         },
         true},
    };
    for (const Case& c : cases) {
        Scene scene;
        Node* parent = scene.CreateNode("parent");
        Node* child = scene.CreateNode("child", parent);
        parent->SetLocalPosition(at);
        parent->SetLocalRotation(turned);
        parent->SetLocalScale(scale);
        child->SetLocalPosition({1, 0, 0});
        // Added after the transforms are set, so the counters are still 0 when the case's write
        // happens.
        auto* own = parent->AddComponent<Watcher>();
        auto* below = child->AddComponent<Watcher>();
        const std::uint64_t version = child->TransformVersion();
        const glm::vec3 childAt = child->Position();
        c.write(*parent);
        // Asks whether there was any notification, not how many.
        EXPECT_EQ(own->changes > 0, c.changes) << c.what;
        EXPECT_EQ(below->changes > 0, c.changes) << c.what;
        EXPECT_EQ(child->TransformVersion() != version, c.changes) << c.what;
        if (!c.changes) {
            EXPECT_EQ(child->Position(), childAt) << c.what;
        }
    }
}

}  // namespace
}  // namespace eh
