/*
 * Tests how a sequence lays its steps on one timeline and then plays, loops, completes or kills
 * them as a unit. The fixture's callbacks write a label and the current time into a shared list,
 * from which a test reads back order and start times. The other tests watch plain floats, counters
 * or a node's scale while frames are stepped by hand. A tween must be handed to its sequence
 * before it has run, as from then on the sequence drives it.
 */
#include <string>
#include <utility>
#include <vector>

#include "TweenTestFixture.h"
#include "engine/device/Log.h"

namespace eh::test {
namespace {

// Records when each step of a sequence began, in sequence time.
class SequenceTest : public TweenTest {
protected:
    void Mark(const std::string& label) { events.emplace_back(label, static_cast<float>(Time::time)); }
    // The label is captured by value because the callback runs frames later, when the caller's
    // temporary string is gone.
    TweenHandle Step(const std::string& label, float& value, float duration) {
        return Tweens::To(value, 1.0f, duration).OnStart([this, label] { Mark(label); });
    }
    // Gives the first match. An unknown label yields -1, which lies outside the tolerance of any
    // expected time and so fails the comparison.
    float TimeOf(const std::string& label) const {
        for (const auto& [name, time] : events)
            if (name == label) return time;
        return -1.0f;
    }
    std::vector<std::string> Order() const {
        std::vector<std::string> order;
        for (const auto& e : events)
            order.push_back(e.first);
        return order;
    }

    std::vector<std::pair<std::string, float>> events;
    float a = 0, b = 0, c = 0, d = 0;
};

TEST_F(SequenceTest, StepsStartAtTheirPlaceInTheTimeline) {
    // 0.2 s prepended: A at 0.2 (0.4 s), B joins A, interval 0.2, C at 0.8 (0.2 s), D inserted at 0.3.
    SequenceHandle seq = Tweens::Sequence();
    // Before the last interval the layout is A 0 to 0.4, B 0 to 0.2, a gap to 0.6, C 0.6 to 0.8, D
    // 0.1 to 0.2. PrependInterval then moves everything already placed by 0.2, the inserted
    // callback included, which makes the total 1.0.
    seq.Append(Step("A", a, 0.4f))
        .Join(Step("B", b, 0.2f))
        .AppendInterval(0.2f)
        .AppendCallback([this] { Mark("after interval"); })
        .Append(Step("C", c, 0.2f))
        .InsertCallback(0.0f, [this] { Mark("at zero"); })
        .Insert(0.1f, Step("D", d, 0.1f))
        .PrependInterval(0.2f)
        .OnComplete([this] { Mark("done"); });
    EXPECT_NEAR(seq.Duration(), 1.0f, 1e-5f);
    RunFor(1.1f);
    // Times are frame ends (1/50 s frames): a step starting at s is first seen at the frame ending at or
    // after s.
    const std::vector<std::pair<std::string, float>> expected = {
        {"at zero", 0.2f},        {"A", 0.2f}, {"B", 0.2f},   {"D", 0.3f},
        {"after interval", 0.8f}, {"C", 0.8f}, {"done", 1.0f}};
    // TimeOf sees just the first entry of a label, so a step that began twice would show up here
    // alone.
    ASSERT_EQ(Order().size(), expected.size());
    // The tolerance is one 0.02 s frame and a little for rounding.
    for (const auto& [label, time] : expected)
        EXPECT_NEAR(TimeOf(label), time, 0.021f) << label;
    EXPECT_EQ(Order().back(), "done");
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(c, 1.0f);
    EXPECT_EQ(d, 1.0f);
}

TEST_F(SequenceTest, CallbacksRunInOrderEvenWhenOneFrameCoversThemAll) {
    std::vector<int> order;
    SequenceHandle seq = Tweens::Sequence();
    // The third callback records -3 unless the tween before it has already written its end value,
    // so both order and applied values are tested.
    seq.AppendCallback([&] { order.push_back(1); })
        .AppendInterval(0.1f)
        .AppendCallback([&] { order.push_back(2); })
        .Append(Tweens::To(a, 5.0f, 0.1f))
        .AppendCallback([&] { order.push_back(a == 5.0f ? 3 : -3); });
    // The timeline is 0.2 s long, so this single frame jumps over all of it.
    Frame(0.3f);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST_F(SequenceTest, LaterStepsStartFromWhatEarlierOnesLeft) {
    // Scale to 1.3, then to 1: the second part runs from 1.3 down.
    Node* marker = MakeNode();
    marker->SetLocalScale(glm::vec3(0.0f));
    std::vector<float> scales;
    // Created while the scale is still 0. If the start were read here and not when the step
    // begins, the first recorded scale would be below 1.
    TweenHandle down =
        Tweens::Scale(marker, 1.0f, 0.1f).OnUpdate([&] { scales.push_back(marker->LocalScale().x); });
    SequenceHandle seq = Tweens::Sequence();
    seq.Append(Tweens::Scale(marker, 1.3f, 0.15f)).Append(down);
    RunFor(0.3f);
    ASSERT_FALSE(scales.empty());
    EXPECT_GT(scales.front(), 1.0f);
    EXPECT_LE(scales.front(), 1.3f);
    EXPECT_EQ(marker->LocalScale(), glm::vec3(1.0f));
}

TEST_F(SequenceTest, RestartLoopsReplayStepsAndCallbacks) {
    int calls = 0;
    int steps = 0;
    SequenceHandle seq = Tweens::Sequence();
    // The callback belongs to the timeline and OnStepComplete to the loop, yet both must fire once
    // in each of the three loops.
    seq.Append(Tweens::To(a, 1.0f, 0.1f)).AppendCallback([&] { ++calls; }).SetLoops(3).OnStepComplete([&] {
        ++steps;
    });
    Frames(7);  // 0.14 s: into the second loop, which starts again from 0
    EXPECT_LT(a, 1.0f);
    RunFor(0.3f);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(a, 1.0f);
}

TEST_F(SequenceTest, YoyoLoopsPlayTheTimelineBackwards) {
    SequenceHandle seq = Tweens::Sequence();
    seq.Append(Tweens::To(a, 1.0f, 0.2f).SetEase(Ease::Linear)).SetLoops(2, LoopType::Yoyo);
    // The way up takes 0.2 s and 0.1 s of the way down has passed, so the linear value is back at
    // 0.5.
    Frames(15);  // 0.3 s: half way back
    EXPECT_NEAR(a, 0.5f, 1e-4f);
    RunFor(0.2f);
    EXPECT_EQ(a, 0.0f);
}

TEST_F(SequenceTest, CompletingASequenceRunsEverythingToTheEnd) {
    int calls = 0;
    bool done = false;
    SequenceHandle seq = Tweens::Sequence();
    seq.Append(Tweens::To(a, 2.0f, 1.0f))
        .AppendCallback([&] { ++calls; })
        .Append(Tweens::To(b, 3.0f, 1.0f))
        .OnComplete([&] { done = true; });
    // Only 0.06 s have passed: the first step is barely under way and the second has not begun, so
    // Complete has to start and finish it as well.
    Frames(3);
    seq.Complete();
    EXPECT_EQ(a, 2.0f);
    EXPECT_EQ(b, 3.0f);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(done);
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceTest, KillingASequenceStopsItsSteps) {
    int calls = 0;
    SequenceHandle seq = Tweens::Sequence();
    TweenHandle step = Tweens::To(a, 1.0f, 0.2f);
    seq.Append(step).AppendCallback([&] { ++calls; });
    Frames(2);
    step.Kill();  // a step follows its sequence: this does nothing
    EXPECT_TRUE(step.IsActive());
    seq.Kill();
    EXPECT_FALSE(step.IsActive());
    // Taken after the kill, to show that neither the step nor the pending callback does anything
    // in later frames.
    const float held = a;
    RunFor(0.3f);
    EXPECT_EQ(a, held);
    EXPECT_EQ(calls, 0);
}

TEST_F(SequenceTest, OnlyFreshTweensJoin) {
    LogCapture log;
    TweenHandle running = Tweens::To(a, 1.0f, 1.0f);
    Frame();
    SequenceHandle seq = Tweens::Sequence();
    // Three refusals: a tween that has already run a frame, an empty handle, and a tween that is
    // itself a sequence. Each is logged and adds no time, and the chain carries on after it.
    seq.Append(running).Append(TweenHandle{}).Append(Tweens::Sequence().AsTween());
    EXPECT_EQ(log.Count("joins a sequence"), 3u);
    EXPECT_FLOAT_EQ(seq.Duration(), 0.0f);
}

TEST_F(SequenceTest, DestroyedNodeMutesItsStepButTheSequenceGoesOn) {
    Node* doomed = MakeNode("doomed");
    bool done = false;
    SequenceHandle seq = Tweens::Sequence();
    seq.Append(Tweens::LocalMove(doomed, {1, 0, 0}, 0.2f)).Append(Tweens::To(a, 1.0f, 0.2f)).OnComplete([&] {
        done = true;
    });
    Frames(2);
    // The node goes 0.04 s into its 0.2 s step. A tween of its own would end with the node, but as
    // a step it must not take the sequence down or touch the freed node.
    scene.DestroyImmediate(doomed);
    RunFor(0.4f);
    EXPECT_TRUE(done);
    EXPECT_EQ(a, 1.0f);
}

TEST_F(SequenceTest, SequenceTargetIsKilledWithItsNode) {
    Node* owner = MakeNode("owner");
    SequenceHandle seq = Tweens::Sequence();
    seq.Append(Tweens::To(a, 1.0f, 0.2f)).SetTarget(owner);
    // The sequence counts as one; its step is not counted separately.
    EXPECT_EQ(Tweens::Kill(owner), 1);
    EXPECT_FALSE(seq.IsActive());
}

}  // namespace
}  // namespace eh::test
