/*
 * Drives coroutine routines frame by frame and checks when a wait lets go and what ends a routine
 * early. Waiter's coroutines append a distinct number to marks, or note the frame, as they pass a
 * point, so a test reads the order of events from that list. The fixture resets the global Time; a
 * test then starts a routine and calls Run to tick the scene.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/runtime/Scene.h"
#include "engine/runtime/Time.h"

namespace eh {
namespace {

class Waiter : public Component {
public:
    std::vector<int> marks;
    int frameAtResume = -1;
    bool flag = false;

    Routine GameSeconds(float s) {
        marks.push_back(1);
        co_await Seconds(s);
        marks.push_back(2);
    }
    Routine RealTime(float s) {
        co_await RealSeconds(s);
        marks.push_back(3);
    }
    Routine Frames() {
        co_await NextFrame();
        frameAtResume = Time::frameCount;
    }
    Routine Waits() {
        co_await Until([this] { return flag; });
        marks.push_back(4);
    }
    Routine Inner() {
        co_await NextFrame();
        marks.push_back(5);
    }
    Routine Outer() {
        // Inner is awaited directly and is not passed to StartRoutine; when it ends, Outer goes
        // on.
        co_await Inner();
        marks.push_back(6);
    }
    Routine Forever() {
        for (;;) {
            marks.push_back(7);
            co_await NextFrame();
        }
    }
    Routine StopsItself() {
        co_await NextFrame();
        GetNode().SetActive(false);  // stops this very routine
        // Deactivation does not unwind the coroutine on the spot: it runs on to the next co_await,
        // so 8 is recorded and 9 is not.
        marks.push_back(8);
        co_await NextFrame();
        marks.push_back(9);
    }
    Routine Physics() {
        co_await NextPhysicsStep();
        // The sign tells whether the resume fell inside the fixed step.
        marks.push_back(Time::inFixedStep ? 10 : -10);
    }
};

class RoutineTest : public ::testing::Test {
protected:
    // Time is global, so a time scale or frame count left by one test would reach the next.
    void SetUp() override { Time::Reset(); }
    void Run(int frames, float dt = 0.1f) {
        for (int i = 0; i < frames; ++i)
            scene.Tick(dt);
    }
    Scene scene;
    // Declared after scene because the initializer uses it, and members initialize in declaration
    // order.
    Waiter* w = scene.CreateNode("w")->AddComponent<Waiter>();
};

TEST_F(RoutineTest, RunsAtOnceUpToTheFirstWait) {
    w->StartRoutine(w->GameSeconds(0.25f));
    EXPECT_EQ(w->marks, std::vector<int>{1});
    // Two frames of 0.1 s make 0.2, short of 0.25; the third makes 0.3 and resumes the routine.
    Run(2);
    EXPECT_EQ(w->marks, std::vector<int>{1});
    Run(1);
    EXPECT_EQ(w->marks, (std::vector<int>{1, 2}));
}

TEST_F(RoutineTest, GameTimeStopsWithTheTimeScaleRealTimeDoesNot) {
    Time::timeScale = 0.0f;
    w->StartRoutine(w->GameSeconds(0.1f));
    w->StartRoutine(w->RealTime(0.1f));
    // Fifty frames add no game time at scale 0, while real time passes 0.1 s, so mark 3 arrives
    // and mark 2 does not.
    Run(50);
    EXPECT_EQ(w->marks, (std::vector<int>{1, 3}));
    Time::timeScale = 1.0f;
    Run(2);
    EXPECT_EQ(w->marks, (std::vector<int>{1, 3, 2}));
}

TEST_F(RoutineTest, NextFrameResumesInTheFollowingFrame) {
    Run(1);
    const int started = Time::frameCount;
    w->StartRoutine(w->Frames());
    Run(1);
    EXPECT_EQ(w->frameAtResume, started + 1);
}

TEST_F(RoutineTest, UntilChecksOncePerFrame) {
    w->StartRoutine(w->Waits());
    Run(3);
    EXPECT_TRUE(w->marks.empty());
    w->flag = true;
    Run(1);
    EXPECT_EQ(w->marks, std::vector<int>{4});
    w->marks.clear();
    w->StartRoutine(w->Waits());  // already true: no wait at all
    EXPECT_EQ(w->marks, std::vector<int>{4});
}

TEST_F(RoutineTest, NestedRoutinesResumeTheirCaller) {
    w->StartRoutine(w->Outer());
    // One frame is enough for both: Inner resumes and ends, and Outer goes on in the same tick.
    Run(1);
    EXPECT_EQ(w->marks, (std::vector<int>{5, 6}));
}

TEST_F(RoutineTest, StopByHandleAndByDeactivation) {
    RoutineHandle h = w->StartRoutine(w->Forever());
    Run(2);
    EXPECT_TRUE(w->IsRoutineRunning(h));
    w->StopRoutine(h);
    EXPECT_FALSE(w->IsRoutineRunning(h));
    const std::size_t afterStop = w->marks.size();
    Run(2);
    EXPECT_EQ(w->marks.size(), afterStop);

    RoutineHandle h2 = w->StartRoutine(w->Forever());
    w->GetNode().SetActive(false);
    EXPECT_FALSE(w->IsRoutineRunning(h2));
    EXPECT_EQ(scene.Routines().Count(), 0u);
    EXPECT_FALSE(w->StartRoutine(w->Forever()).Valid()) << "inactive objects run no routines";
}

TEST_F(RoutineTest, ARoutineThatDeactivatesItsNodeEndsAtItsNextWait) {
    w->StartRoutine(w->StopsItself());
    Run(3);
    EXPECT_EQ(w->marks, std::vector<int>{8});
    EXPECT_EQ(scene.Routines().Count(), 0u);
}

TEST_F(RoutineTest, DestroyingTheNodeStopsItsRoutines) {
    w->StartRoutine(w->Forever());
    scene.Destroy(&w->GetNode());
    Run(1);
    EXPECT_EQ(scene.Routines().Count(), 0u);
}

TEST_F(RoutineTest, PhysicsStepWaitResumesInsideTheFixedStep) {
    w->StartRoutine(w->Physics());
    Run(1, 0.02f);
    EXPECT_EQ(w->marks, std::vector<int>{10});
}

}  // namespace
}  // namespace eh
