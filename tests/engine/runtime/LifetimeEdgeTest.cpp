/*
 * Covers changes made at awkward moments: a routine stopped from within itself, nodes moved or
 * created while others are being switched off, and work started during destruction. Each test has
 * small components whose hooks cause the disturbance, then ticks or tears down the scene and
 * checks what remains. Some failures would show as a crash or a memory error and not as a failed
 * expectation, so the last step of a test may have no check after it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/Event.h"
#include "engine/runtime/Scene.h"
#include "engine/runtime/Time.h"

// Objects that stop, move or destroy things from inside their own hooks and routines.
namespace eh {
namespace {

class Caller : public Component {
public:
    // Must hold Outer's handle before Callee runs, since Callee stops whatever is stored here.
    RoutineHandle self;
    int after = 0;
    Routine Callee(Caller* victim) {
        victim->StopRoutine(victim->self);  // stops the routine that started this one, mid-step
        co_await NextFrame();
    }
    Routine Outer() {
        co_await NextFrame();  // by now its handle is known
        StartRoutine(Callee(this));
        ++after;  // still on the stack: the frame must live until it suspends
        co_await NextFrame();
        ++after;
    }
};

TEST(LifetimeEdgeTest, StoppingTheCallerFromANestedStartWaitsForItsWait) {
    Time::Reset();
    Scene scene;
    auto* c = scene.CreateNode("c")->AddComponent<Caller>();
    c->self = c->StartRoutine(c->Outer());
    scene.Tick(0.02f);
    // The first tick resumes Outer, which is stopped by Callee but still reaches the first
    // increment. It ends at its next wait, so the second increment never happens in the later
    // ticks.
    EXPECT_EQ(c->after, 1);
    EXPECT_FALSE(c->IsRoutineRunning(c->self));
    for (int i = 0; i < 3; ++i)
        scene.Tick(0.02f);
    EXPECT_EQ(c->after, 1);
}

class GoesHome : public Component {
public:
    Node* home = nullptr;
    void OnDisable() override {
        // Takes this node out of the parent's child list while the parent may still be walking
        // that list.
        if (home) GetNode().SetParent(home);  // a pooled object returning to its pool
    }
};

class Counter : public Component {
public:
    int updates = 0;
    void Update() override { ++updates; }
};

TEST(LifetimeEdgeTest, ASiblingThatMovesAwayInOnDisableDoesNotHideTheNext) {
    Time::Reset();
    Scene scene;
    Node* pool = scene.CreateNode("pool");
    Node* parent = scene.CreateNode("parent");
    Node* a = parent->CreateChild("a");
    // Node a comes before b, so its departure shifts b into the place just visited; a walk by
    // index over the live list would skip b and leave it updating.
    a->AddComponent<GoesHome>()->home = pool;
    Node* b = parent->CreateChild("b");
    auto* counter = b->AddComponent<Counter>();
    parent->SetActive(false);
    EXPECT_FALSE(b->ActiveInHierarchy());
    scene.Tick(0.01f);
    EXPECT_EQ(counter->updates, 0);
    // The counter pointer is dead from here on, so the test must not read it again.
    scene.DestroyImmediate(parent);
    scene.Tick(0.01f);  // nothing of b may be left in the update list
}

class Later : public Component {
public:
    std::vector<std::string>* log = nullptr;
    void Awake() override { log->push_back("Later.Awake"); }
    void OnEnable() override { log->push_back("Later.OnEnable"); }
};

class Earlier : public Component {
public:
    std::vector<std::string>* log = nullptr;
    Later* later = nullptr;
    void Awake() override {
        log->push_back("Earlier.Awake");
        // Runs before Later has had its own Awake, as Earlier was added first.
        later->SetEnabled(true);
    }
};

TEST(LifetimeEdgeTest, EnablingASiblingBeforeItWakesKeepsAwakeFirst) {
    Scene scene;
    std::vector<std::string> log;
    Node* n = scene.CreateNode("n");
    // Inactive while being set up, so that no Awake runs before log and later are filled in; both
    // hooks use them unchecked.
    n->SetActive(false);
    auto* earlier = n->AddComponent<Earlier>();
    auto* later = n->AddComponent<Later>();
    later->SetEnabled(false);
    earlier->log = later->log = &log;
    earlier->later = later;
    n->SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"Earlier.Awake", "Later.Awake", "Later.OnEnable"}));
}

class StartsInOnDestroy : public Component {
public:
    Routine Loop() {
        // Never finishes by itself, so if it were accepted it would still be counted at the end of
        // the test.
        for (;;)
            co_await NextFrame();
    }
    void OnDestroy() override { StartRoutine(Loop()); }
};

TEST(LifetimeEdgeTest, RoutinesStartedWhileBeingDestroyedNeverRun) {
    Time::Reset();
    Scene scene;
    Node* n = scene.CreateNode("n");
    // Covers both ways out: a component removed directly, and one that goes with its node at the
    // end of a frame.
    n->RemoveComponent(n->AddComponent<StartsInOnDestroy>());
    n->AddComponent<StartsInOnDestroy>();
    scene.Destroy(n);
    scene.Tick(0.01f);
    scene.Tick(0.01f);
    EXPECT_EQ(scene.Routines().Count(), 0u);
}

class MakesNodesOnTheWayOut : public Component {
public:
    void OnDisable() override {
        // Enough new nodes that a growing array being walked would probably reallocate under the
        // loop.
        for (int i = 0; i < 64; ++i)
            GetScene().CreateNode("late");
    }
};

TEST(LifetimeEdgeTest, TeardownSurvivesHooksThatCreateNodes) {
    auto scene = std::make_unique<Scene>();
    for (int i = 0; i < 4; ++i)
        scene->CreateNode("n")->AddComponent<MakesNodesOnTheWayOut>();
    // Destroying the scene runs OnDisable on the four components, each adding nodes to a scene
    // already being torn down. The test passes if this returns normally.
    scene.reset();
}

}  // namespace
}  // namespace eh
