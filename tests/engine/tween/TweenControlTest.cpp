/*
 * Tests what can be done to a tween from outside once it exists: looping, pausing, completing,
 * killing by handle, target or id, and switching between game time and real time. A test starts
 * tweens on local floats or nodes, steps frames of 1/50 s, then compares values, callback counts
 * and the state the handle reports. The callbacks capture locals by reference, so a tween has to
 * be finished or killed before those locals go away if more frames follow. Killing leaves a value
 * where it is, while completing first moves it to the end.
 */
#include <string>
#include <vector>

#include "TweenTestFixture.h"

namespace eh::test {
namespace {

// One row of the loop table; the end value is for a tween from 0 to 1.
struct LoopCase {
    LoopType type;
    int loops;
    float expectedEnd;
};

TEST_F(TweenTest, LoopsEndOnTheValueTheirTypeImplies) {
    // An even number of yoyo loops ends back at 0 and an odd one at 1. Incremental starts each
    // loop where the last one ended, so three loops reach 3.
    const std::vector<LoopCase> cases = {
        {LoopType::Restart, 3, 1.0f},     {LoopType::Yoyo, 2, 0.0f},    {LoopType::Yoyo, 3, 1.0f},
        {LoopType::Incremental, 3, 3.0f}, {LoopType::Restart, 1, 1.0f},
    };
    for (const LoopCase& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.type)) + " x" + std::to_string(c.loops));
        float value = 0.0f;
        int steps = 0;
        int completes = 0;
        Tweens::To(value, 1.0f, 0.2f)
            .SetLoops(c.loops, c.type)
            .OnStepComplete([&] { ++steps; })
            .OnComplete([&] { ++completes; });
        // The extra 0.1 s makes sure that the tween is over before this round's value and counters
        // go out of scope, and would expose a callback that fires again.
        RunFor(0.2f * static_cast<float>(c.loops) + 0.1f);
        EXPECT_EQ(value, c.expectedEnd);
        // The last loop counts as a step too, along with the single completion.
        EXPECT_EQ(steps, c.loops);
        EXPECT_EQ(completes, 1);
    }
}

TEST_F(TweenTest, LoopsRunTheirOwnWayInTheMiddle) {
    float restart = 0.0f;
    float yoyo = 0.0f;
    float incremental = 0.0f;
    Tweens::To(restart, 1.0f, 0.2f).SetEase(Ease::Linear).SetLoops(3, LoopType::Restart);
    Tweens::To(yoyo, 1.0f, 0.2f).SetEase(Ease::Linear).SetLoops(3, LoopType::Yoyo);
    Tweens::To(incremental, 1.0f, 0.2f).SetEase(Ease::Linear).SetLoops(3, LoopType::Incremental);
    Frames(15);  // 0.3 s: half way through the second loop
    EXPECT_NEAR(restart, 0.5f, 1e-4f);
    EXPECT_NEAR(yoyo, 0.5f, 1e-4f);
    EXPECT_NEAR(incremental, 1.5f, 1e-4f);
    // At the middle of the loop restart and yoyo both read 0.5. Only here, 0.14 s into the second
    // loop, do they part: 0.7 going up and 1 - 0.7 = 0.3 coming down.
    Frames(2);  // 0.34 s: the yoyo comes back down
    EXPECT_NEAR(restart, 0.7f, 1e-4f);
    EXPECT_NEAR(yoyo, 0.3f, 1e-4f);
}

TEST_F(TweenTest, EndlessLoopsKeepRunning) {
    float value = 0.0f;
    int steps = 0;
    bool completed = false;
    TweenHandle handle = Tweens::To(value, 1.0f, 0.1f)
                             .SetLoops(-1, LoopType::Yoyo)
                             .OnStepComplete([&] { ++steps; })
                             .OnComplete([&] { completed = true; });
    RunFor(10.0f);
    EXPECT_TRUE(handle.IsPlaying());
    EXPECT_FALSE(completed);
    // 10 s hold 100 loops of 0.1 s; one is allowed to be missing through rounding of the summed
    // frame times.
    EXPECT_GE(steps, 99);
    handle.Complete();  // no effect on an endless tween
    EXPECT_TRUE(handle.IsActive());
    EXPECT_FALSE(completed);
}

TEST_F(TweenTest, CompleteSetsTheEndAndRunsCompletionKillDoesNeither) {
    float completedValue = 0.0f;
    float killedValue = 0.0f;
    int completeCalls = 0;
    int killCalls = 0;
    TweenHandle toComplete =
        Tweens::To(completedValue, 10.0f, 1.0f).OnComplete([&] { ++completeCalls; }).OnKill([&] {
            ++killCalls;
        });
    // Shares the completion counter with the other tween, so a count of 1 proves that the kill did
    // not run completion.
    TweenHandle toKill = Tweens::To(killedValue, 10.0f, 1.0f).OnComplete([&] { ++completeCalls; });
    Frames(5);
    const float before = killedValue;
    toComplete.Complete();
    toKill.Kill();
    EXPECT_EQ(completedValue, 10.0f);
    EXPECT_EQ(completeCalls, 1);
    EXPECT_EQ(killCalls, 1) << "a completed tween is killed (auto-kill)";
    EXPECT_FALSE(toComplete.IsActive());
    EXPECT_FALSE(toKill.IsActive());
    // Long enough for both tweens to have ended by themselves, had either still been running.
    RunFor(1.0f);
    EXPECT_EQ(killedValue, before);
    EXPECT_EQ(completeCalls, 1);
}

TEST_F(TweenTest, KillWithCompleteFinishesFirst) {
    float value = 0.0f;
    int completes = 0;
    TweenHandle handle = Tweens::To(value, 4.0f, 1.0f).OnComplete([&] { ++completes; });
    // No frame has run yet, so the end value and the completion callback must come from the call
    // itself.
    handle.Kill(true);
    EXPECT_EQ(value, 4.0f);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(handle.IsActive());
}

TEST_F(TweenTest, CompletingARunningCoinTweenThenStartingAnother) {
    // Two coin changes within the tween's time: the first jumps to its end, the second runs on.
    float coins = 0.0f;
    TweenHandle coinTween;
    auto change = [&](float amount) {
        // Completing has to come before the new end is worked out. It puts coins on 10, so the
        // next end is 20; otherwise the end would be built on a half-way value. On the first call
        // the handle is empty and counts as inactive.
        if (coinTween.IsActive()) coinTween.Complete();
        coinTween = Tweens::To(coins, coins + amount, 0.5f).SetEase(Ease::Flash);
    };
    change(10.0f);
    Frames(5);
    change(10.0f);
    EXPECT_EQ(coins, 10.0f);
    RunFor(0.5f);
    EXPECT_EQ(coins, 20.0f);
}

TEST_F(TweenTest, RealTimeTweenRunsWhileGameTimeIsStopped) {
    Time::timeScale = 0.0f;
    float game = 0.0f;
    float real = 0.0f;
    Tweens::To(game, 1.0f, 0.2f);
    // True puts the tween on real time, which goes on while the time scale is 0.
    Tweens::To(real, 1.0f, 0.2f).SetUpdate(true);
    RunFor(0.2f);
    EXPECT_EQ(game, 0.0f);
    EXPECT_EQ(real, 1.0f);
    Time::timeScale = 1.0f;
    // 0.2 s suffice for the whole game-time tween, provided the stopped period used up none of its
    // duration.
    RunFor(0.2f);
    EXPECT_EQ(game, 1.0f);
}

TEST_F(TweenTest, PausedTweenHoldsUntilPlayed) {
    float value = 0.0f;
    TweenHandle handle = Tweens::To(value, 1.0f, 0.2f).SetEase(Ease::Linear);
    Frames(5);
    handle.Pause();
    const float held = value;
    EXPECT_FALSE(handle.IsPlaying());
    // 0.4 s is twice the tween's length, so a pause that leaked time would show. The 0.1 s still
    // to play is left for after Play.
    Frames(20);
    EXPECT_EQ(value, held);
    handle.Play();
    EXPECT_TRUE(handle.IsPlaying());
    RunFor(0.2f);
    EXPECT_EQ(value, 1.0f);
}

TEST_F(TweenTest, KillByTargetTakesOnlyThatTargetsTweens) {
    Node* a = MakeNode("a");
    Node* b = MakeNode("b");
    float value = 0.0f;
    int kills = 0;
    Tweens::LocalMove(a, {1, 0, 0}, 1.0f).OnKill([&] { ++kills; });
    Tweens::Scale(a, 2.0f, 1.0f);
    // Writes a float but carries the node as its target, so killing by node must find it as well.
    // That makes three, of which just the move has a kill callback.
    Tweens::To(value, 1.0f, 1.0f).SetTarget(a);
    TweenHandle other = Tweens::LocalMove(b, {1, 0, 0}, 1.0f);
    EXPECT_EQ(Tweens::Kill(a), 3);
    EXPECT_EQ(kills, 1);
    EXPECT_FALSE(Tweens::IsTweening(a));
    EXPECT_TRUE(other.IsActive());
    RunFor(1.0f);
    EXPECT_EQ(a->LocalPosition(), glm::vec3(0.0f));
    EXPECT_EQ(value, 0.0f);
    ExpectVec3Near(b->LocalPosition(), {1, 0, 0});
}

TEST_F(TweenTest, AValueInMemoryIsItsTweensTarget) {
    float slider = 0.0f;
    float other = 0.0f;
    Tweens::To(slider, 1.0f, 1.0f);
    Tweens::To(other, 1.0f, 1.0f);
    // The address of the tweened float serves as the target when none is set.
    EXPECT_EQ(Tweens::Kill(&slider), 1);
    RunFor(1.0f);
    EXPECT_EQ(slider, 0.0f);
    EXPECT_EQ(other, 1.0f);
}

TEST_F(TweenTest, KillByTargetWithCompleteAppliesEndValues) {
    Node* a = MakeNode();
    Tweens::Scale(a, 3.0f, 1.0f);
    // Kills before any frame has run, so the scale can come only from the completion.
    Tweens::Kill(a, true);
    EXPECT_EQ(a->LocalScale(), glm::vec3(3.0f));
}

TEST_F(TweenTest, DestroyingANodeKillsItsTweens) {
    Node* parent = MakeNode("parent");
    Node* child = parent->CreateChild("child");
    TweenHandle own = Tweens::Move(parent, {5, 0, 0}, 1.0f);
    TweenHandle childs = Tweens::ShakeRotation(child, 1.0f).SetLoops(-1);
    float value = 0.0f;
    // Doesn't touch the child at all; the target alone ties its life to the node.
    TweenHandle tagged = Tweens::To(value, 1.0f, 1.0f).SetTarget(child);
    Frames(3);
    // Destroys the parent only. The child goes with it, and so must the endless shake on the
    // child, which would never end by itself.
    scene.Destroy(parent);
    Frame();  // destruction at the end of the frame
    EXPECT_FALSE(own.IsActive());
    EXPECT_FALSE(childs.IsActive());
    EXPECT_FALSE(tagged.IsActive());
    RunFor(1.0f);  // nothing touches the freed nodes (the sanitizer would tell)
}

TEST_F(TweenTest, DeadHandleIsHarmlessEvenWhenItsSlotIsReused) {
    float first = 0.0f;
    TweenHandle dead = Tweens::To(first, 1.0f, 0.1f);
    RunFor(0.1f);
    ASSERT_FALSE(dead.IsActive());
    float second = 0.0f;
    int completes = 0;
    // Created after the first tween has ended, so it may take over the freed slot. The dead handle
    // must not be mistaken for this one: a delay of 3 s getting through, for example, would keep
    // the value at 0 below.
    TweenHandle alive = Tweens::To(second, 1.0f, 0.2f).OnComplete([&] { ++completes; });
    // Every call on the dead handle must leave the new tween alone.
    dead.SetEase(Ease::InBack).SetLoops(5).SetDelay(3.0f).SetUpdate(true).SetRelative().OnComplete([] {
        FAIL();
    });
    dead.Pause();
    dead.Kill();
    dead.Complete();
    EXPECT_FALSE(dead.IsPlaying());
    EXPECT_EQ(dead.Elapsed(), 0.0f);
    EXPECT_EQ(dead.Duration(), 0.0f);
    EXPECT_TRUE(alive.IsPlaying());
    RunFor(0.2f);
    EXPECT_EQ(second, 1.0f);
    EXPECT_EQ(completes, 1);
    TweenHandle empty;
    // A handle that never had a tween must accept chained calls in the same way.
    empty.SetEase(Ease::Linear).Kill();
    EXPECT_FALSE(empty.IsActive());
}

TEST_F(TweenTest, CallbacksMayKillAndCreateTweens) {
    float a = 0.0f;
    float b = 0.0f;
    TweenHandle chained;
    TweenHandle self = Tweens::To(a, 1.0f, 0.1f);
    // Creates one tween and kills the running one from inside its own update, while the tweens are
    // being stepped. The kill comes without completion, so the value stays below 1.
    self.OnUpdate([&] {
        if (a > 0.5f && !chained.IsActive()) {
            chained = Tweens::To(b, 2.0f, 0.1f);
            self.Kill();
        }
    });
    RunFor(0.3f);
    EXPECT_FALSE(self.IsActive());
    EXPECT_LT(a, 1.0f);
    EXPECT_EQ(b, 2.0f);
}

TEST_F(TweenTest, AutoKillOffKeepsAFinishedTweenAlive) {
    float value = 0.0f;
    TweenHandle handle = Tweens::To(value, 1.0f, 0.1f).SetAutoKill(false);
    RunFor(0.2f);
    EXPECT_TRUE(handle.IsActive());
    EXPECT_TRUE(handle.IsComplete());
    EXPECT_FALSE(handle.IsPlaying());
    // Elapsed time stops at the duration although 0.2 s have passed.
    EXPECT_FLOAT_EQ(handle.Elapsed(), 0.1f);
    handle.Kill();
    EXPECT_FALSE(handle.IsActive());
}

TEST_F(TweenTest, ElapsedAndDurationCountLoops) {
    float value = 0.0f;
    TweenHandle handle = Tweens::To(value, 1.0f, 0.2f).SetLoops(3).SetDelay(0.1f);
    // Three loops of 0.2 s; the delay is not part of the duration.
    EXPECT_FLOAT_EQ(handle.Duration(), 0.6f);
    EXPECT_FLOAT_EQ(handle.Duration(false), 0.2f);
    Frames(20);  // 0.4 s: 0.3 s played
    // 0.3 s over all loops is one full loop of 0.2 s and 0.1 s of the second, which is what the
    // call with false returns.
    EXPECT_NEAR(handle.Elapsed(), 0.3f, 1e-4f);
    EXPECT_NEAR(handle.Elapsed(false), 0.1f, 1e-4f);
    EXPECT_EQ(handle.CompletedLoops(), 1);
}

TEST_F(TweenTest, KillByIdAndKillAll) {
    float a = 0.0f;
    float b = 0.0f;
    float c = 0.0f;
    Tweens::To(a, 1.0f, 1.0f).SetId(7);
    Tweens::To(b, 1.0f, 1.0f).SetId(7);
    Tweens::To(c, 1.0f, 1.0f);
    EXPECT_EQ(Tweens::KillById(7), 2);
    EXPECT_EQ(tweens.ActiveCount(), 1);
    // Returns the number killed, and the true argument takes the remaining tween to its end value
    // first.
    EXPECT_EQ(Tweens::KillAll(true), 1);
    EXPECT_EQ(c, 1.0f);
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweenTest, AVisualOnlyTweenHoldsStillWhileNothingIsDrawnAndKeepsItsTime) {
    struct Case {
        const char* what;
        bool visualOnly;
        bool shown;
        bool moves;
    };
    // Holding still needs both conditions: marked as visual only, and nothing drawn. The other two
    // rows vary one of them each.
    const Case cases[] = {
        {"visual only, nothing drawn", true, false, false},
        {"visual only, drawn", true, true, true},
        {"an ordinary tween, nothing drawn", false, false, true},
    };
    for (const Case& c : cases) {
        tweens.SetVisualsShown(c.shown);
        Node* node = MakeNode(c.what);
        int loopsDone = 0;
        TweenHandle sway = Tweens::ShakeRotation(node, 0.5f, glm::vec3(20.0f), 10, 90.0f, true)
                               .SetLoops(-1)
                               .SetVisualOnly(c.visualOnly)
                               .OnStepComplete([&loopsDone] { ++loopsDone; });
        float turned = 0.0f;
        // 60 frames are 1.2 s, so two loops of 0.5 s are done and the third is under way. Time and
        // loop counts must be the same whether or not the node turned.
        for (int i = 0; i < 60; ++i) {
            Frame();
            turned = std::max(turned, AngleApart(node->LocalRotation(), glm::quat(1, 0, 0, 0)));
        }
        EXPECT_EQ(turned > 1.0f, c.moves) << c.what;
        EXPECT_EQ(loopsDone, 2) << c.what << ": the loops are counted either way";
        EXPECT_NEAR(sway.Elapsed(), 1.2f, 1e-3f) << c.what;
        // Endless, and its callback refers to this round's counter, so it can't be left running
        // into the next round.
        sway.Kill();
    }
    // The last case leaves drawing switched off.
    tweens.SetVisualsShown(true);
}

}  // namespace
}  // namespace eh::test
