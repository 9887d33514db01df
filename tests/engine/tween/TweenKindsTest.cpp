/*
 * Tests what each kind of tween does to its node or value: moves, jumps, rotations, punches,
 * shakes, and tweens of floats, whole numbers, vectors and colours. A test sets a start state,
 * creates the tween, steps frames of 1/50 s and checks the end value, often with a look part way,
 * since different paths can share an end. Linear easing is set where a value is checked at a known
 * moment, so that a share of the time is the same share of the way. Delays, relative ends and zero
 * durations are covered last.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "TweenTestFixture.h"
#include "engine/math/Rotation.h"
#include "engine/tween/ShakePath.h"

namespace eh::test {
namespace {

// Both functions receive the node as an argument, so the table can be built before any node exists
// and each row gets a fresh one.
struct NodeTweenCase {
    std::string name;
    std::function<TweenHandle(Node*)> start;
    std::function<void(Node*)> check;
};

TEST_F(TweenTest, EveryTransformTweenEndsOnItsEndValue) {
    const std::vector<NodeTweenCase> cases = {
        {"Move",
         [](Node* n) {
             return Tweens::Move(n, {5, 6, 7}, 0.5f);
         },
         [](Node* n) {
             ExpectVec3Near(n->Position(), {5, 6, 7});
         }},
        {"LocalMove",
         [](Node* n) {
             return Tweens::LocalMove(n, {1, 2, 3}, 0.5f);
         },
         [](Node* n) {
             ExpectVec3Near(n->LocalPosition(), {1, 2, 3});
         }},
        {"LocalMoveY keeps x and z", [](Node* n) { return Tweens::LocalMoveY(n, 4.0f, 0.5f); },
         [](Node* n) {
             // The 10s come from the start position set in the loop below; only y may change.
             ExpectVec3Near(n->LocalPosition(), {10, 4, 10});
         }},
        {"Scale", [](Node* n) { return Tweens::Scale(n, 2.5f, 0.5f); },
         [](Node* n) { ExpectVec3Near(n->LocalScale(), glm::vec3(2.5f)); }},
        {"Jump",
         [](Node* n) {
             return Tweens::Jump(n, {0, 0, 20}, 3.0f, 2, 0.5f);
         },
         [](Node* n) {
             ExpectVec3Near(n->Position(), {0, 0, 20});
         }},
        {"Rotate",
         [](Node* n) {
             return Tweens::Rotate(n, {0, 90, 0}, 0.5f);
         },
         [](Node* n) {
             EXPECT_LT(AngleApart(n->Rotation(), EulerToQuat({0, 90, 0})), 0.01f);
         }},
        {"LocalRotate beyond 360",
         [](Node* n) {
             return Tweens::LocalRotate(n, {0, 450, 0}, 0.5f, RotateMode::FastBeyond360);
         },
         [](Node* n) {
             // 450 is one full turn plus 90, so the final orientation equals 90 degrees.
             EXPECT_LT(AngleApart(n->LocalRotation(), EulerToQuat({0, 90, 0})), 0.01f);
         }},
        {"LocalAxisAdd",
         [](Node* n) {
             return Tweens::LocalRotate(n, {30, 0, 0}, 0.5f, RotateMode::LocalAxisAdd);
         },
         [](Node* n) {
             // The added turn starts from an unrotated node, so the sum is the turn itself.
             EXPECT_LT(AngleApart(n->LocalRotation(), EulerToQuat({30, 0, 0})), 0.01f);
         }},
        {"PunchPosition",
         [](Node* n) {
             return Tweens::PunchPosition(n, {0, 2, 0}, 0.5f);
         },
         [](Node* n) {
             // A punch swings out and comes back, so its end is the start position and not the
             // punch vector.
             ExpectVec3Near(n->LocalPosition(), {10, 0, 10});
         }},
        {"PunchScale",
         [](Node* n) {
             return Tweens::PunchScale(n, {0.5f, 0.5f, 0.5f}, 0.5f);
         },
         [](Node* n) { ExpectVec3Near(n->LocalScale(), glm::vec3(1.0f)); }},
    };
    for (const NodeTweenCase& c : cases) {
        SCOPED_TRACE(c.name);
        Node* node = MakeNode();
        node->SetLocalPosition({10, 0, 10});
        // The jump sets off from the origin, unlike the other rows.
        if (c.name == "Jump") node->SetLocalPosition({0, 0, 0});
        TweenHandle handle = c.start(node);
        RunFor(0.5f);
        c.check(node);
        // Also checks that the tween is gone once its duration is over, not just that the value
        // fits.
        EXPECT_FALSE(handle.IsActive());
    }
}

TEST_F(TweenTest, MoveIsWorldSpaceAndLocalMoveIsParentSpace) {
    Node* parent = MakeNode("parent");
    parent->SetLocalPosition({100, 0, 0});
    Node* a = parent->CreateChild("a");
    Node* b = parent->CreateChild("b");
    // The parent stands at x = 100. A world move to x = 1 must therefore give the child a local x
    // of -99, while the local move to 1 ends at world x = 101.
    Tweens::Move(a, {1, 0, 0}, 0.2f);
    Tweens::LocalMove(b, {1, 0, 0}, 0.2f);
    RunFor(0.2f);
    ExpectVec3Near(a->Position(), {1, 0, 0});
    ExpectVec3Near(b->Position(), {101, 0, 0});
}

// 270 and -90 are the same orientation, as are 720 and 0, so the end can't tell the modes apart.
// The checks on the way are what separates them.
TEST_F(TweenTest, RotateModesChooseTheirWay) {
    Node* beyond = MakeNode("beyond");
    Node* fast = MakeNode("fast");
    Tweens::LocalRotate(beyond, {0, 720, 0}, 0.8f, RotateMode::FastBeyond360).SetEase(Ease::Linear);
    Tweens::LocalRotate(fast, {0, 270, 0}, 0.8f, RotateMode::Fast).SetEase(Ease::Linear);
    // A quarter of the way: 720 has turned 180 degrees; the short way to 270 is -90, so -22.5.
    Frames(10);
    EXPECT_LT(AngleApart(beyond->LocalRotation(), EulerToQuat({0, 180, 0})), 0.5f);
    EXPECT_LT(AngleApart(fast->LocalRotation(), EulerToQuat({0, -22.5f, 0})), 0.5f);
    // Half way the 720 turn is back at the start after one full turn.
    Frames(10);
    EXPECT_LT(AngleApart(beyond->LocalRotation(), EulerToQuat({0, 0, 0})), 0.5f);
    RunFor(0.5f);
    EXPECT_LT(AngleApart(beyond->LocalRotation(), glm::quat(1, 0, 0, 0)), 0.01f);
    EXPECT_LT(AngleApart(fast->LocalRotation(), EulerToQuat({0, 270, 0})), 0.01f);
}

TEST_F(TweenTest, RestoreTurnBackFromAnAngleTurnsTheLongWayWhenAsked) {
    // The mine restore: from 120 degrees back to 0 by the Euler angles, through 60 degrees.
    Node* body = MakeNode();
    body->SetLocalEulerAngles({0, 120, 0});
    Tweens::LocalRotate(body, {0, 0, 0}, 0.4f, RotateMode::FastBeyond360).SetEase(Ease::Linear);
    // 0.2 s of 0.4 s: the Euler angle runs evenly from 120 to 0 and is at 60.
    Frames(10);
    EXPECT_LT(AngleApart(body->LocalRotation(), EulerToQuat({0, 60, 0})), 1.0f);
    RunFor(0.3f);
    EXPECT_LT(AngleApart(body->LocalRotation(), glm::quat(1, 0, 0, 0)), 0.01f);
}

TEST_F(TweenTest, JumpPeaksAtItsPowerAndLands) {
    Node* node = MakeNode();
    node->SetPosition({0, 1, 0});
    Tweens::Jump(node, {4, 1, 0}, 5.0f, 1, 0.5f).SetEase(Ease::Linear);
    float highest = 0.0f;
    // 30 frames go past the 25 that the jump lasts, so the landing is included.
    for (int i = 0; i < 30; ++i) {
        Frame();
        highest = std::max(highest, node->Position().y);
    }
    // The power is a height above the start, so 1 + 5. The top at 0.25 s falls between two frames,
    // which the tolerance allows for.
    EXPECT_NEAR(highest, 1.0f + 5.0f, 0.05f);
    ExpectVec3Near(node->Position(), {4, 1, 0});
}

TEST_F(TweenTest, TwoJumpsTouchDownHalfWay) {
    Node* node = MakeNode();
    Tweens::Jump(node, {10, 0, 0}, 2.0f, 2, 1.0f).SetEase(Ease::Linear);
    Frames(25);  // t = 0.5
    // Two jumps split the second evenly, so the first lands at 0.5 s, while x has covered half of
    // its 10.
    EXPECT_NEAR(node->Position().y, 0.0f, 0.01f);
    EXPECT_NEAR(node->Position().x, 5.0f, 0.01f);
}

TEST_F(TweenTest, ShakesWanderAndEndExactlyWhereTheyStarted) {
    Node* node = MakeNode();
    const glm::vec3 position{1, 2, 3};
    const glm::vec3 scale{1, 2, 1};
    const glm::quat rotation = EulerToQuat({10, 20, 30});
    node->SetLocalPosition(position);
    node->SetLocalScale(scale);
    node->SetLocalRotation(rotation);
    // The three shakes drive different properties of one node, so they can run together without
    // overwriting each other.
    Tweens::ShakePosition(node, 0.5f, glm::vec3(0.5f, 0.0f, 0.5f), 10, 90.0f, true);
    Tweens::ShakeRotation(node, 0.5f, 30.0f);
    Tweens::ShakeScale(node, 0.5f, 0.3f, 10, 90.0f, false);
    float farthest = 0.0f;
    float turned = 0.0f;
    // 24 frames are 0.48 s and stop just short of the end, so the largest offset is measured while
    // the shakes still run.
    for (int i = 0; i < 24; ++i) {
        Frame();
        farthest = std::max(farthest, glm::length(node->LocalPosition() - position));
        turned = std::max(turned, AngleApart(node->LocalRotation(), rotation));
        EXPECT_NEAR(node->LocalPosition().y, position.y, 1e-6f) << "no strength on y";
    }
    EXPECT_GT(farthest, 0.05f);
    EXPECT_GT(turned, 2.0f);
    RunFor(0.1f);
    // Compared exactly: a shake that left a small residue would make the node drift a little
    // further with each use.
    EXPECT_EQ(node->LocalPosition(), position);
    EXPECT_EQ(node->LocalScale(), scale);
    EXPECT_EQ(node->LocalRotation(), rotation);
}

// Shakes keep the waypoints around the current time between frames; the offsets must still be the
// path's, every frame, through segment changes and from one loop to a fresh path in the next.
TEST_F(TweenTest, AShakeFollowsItsPathEveryFrame) {
    Node* node = MakeNode();
    const glm::vec3 strength{1.0f, 0.5f, 1.0f};
    // Set before the tween is created, as the expected path below is computed from the same
    // number.
    tweens.SetRandomSeed(77);
    TweenHandle shake = Tweens::ShakePosition(node, 1.0f, strength, 7, 60.0f, true).SetEase(Ease::Linear);
    shake.SetLoops(2);
    std::vector<glm::vec3> firstLoop;
    // 49 frames are 0.98 s, so every sample is still within the first loop and its seed.
    for (int i = 0; i < 49; ++i) {
        Frame();
        // The false argument asks for the time within the current loop; dividing by the duration
        // of 1 s gives the path's 0 to 1 position.
        const float t = shake.Elapsed(false) / 1.0f;
        firstLoop.push_back(node->LocalPosition());
        ExpectVec3Near(node->LocalPosition(), ShakePath::Shake(strength, 7, 1.0f, 60.0f, true, 77, t), 1e-5f);
    }
    Frames(2);  // into the second loop
    float apart = 0.0f;
    for (int i = 2; i < 40; ++i) {
        Frame();
        apart = std::max(apart, glm::length(node->LocalPosition() - firstLoop[static_cast<std::size_t>(i)]));
    }
    // Had the path been reused, the offsets would repeat those of the first loop and stay close to
    // them.
    EXPECT_GT(apart, 0.05f) << "the second loop takes a path of its own";
}

TEST_F(TweenTest, ValueTweensReachTheirEndThroughEveryForm) {
    float viaAccessor = 0.0f;
    float field = 1.0f;
    int coins = 10;
    glm::vec3 offset{0.0f};
    glm::vec4 colour{1, 1, 1, 1};
    glm::vec4 faded{0.2f, 0.3f, 0.4f, 1.0f};
    float fill = 0.0f;
    // Accessors are accepted both as std::function objects, as here, and as bare lambdas, as in
    // the coin tween below.
    std::function<float()> get = [&] { return viaAccessor; };
    std::function<void(float)> set = [&](float v) { viaAccessor = v; };
    Tweens::To(get, set, 3.0f, 0.3f);
    Tweens::To(field, -2.0f, 0.3f);
    Tweens::To([&] { return coins; }, [&](int v) { coins = v; }, 25, 0.3f);
    Tweens::To(offset, glm::vec3(1, 2, 3), 0.3f);
    Tweens::Color(colour, glm::vec4(1, 0, 0, 0.5f), 0.3f);
    Tweens::Fade(faded, 0.0f, 0.3f);
    Tweens::Fill(fill, 1.0f, 0.3f);
    RunFor(0.3f);
    EXPECT_EQ(viaAccessor, 3.0f);
    EXPECT_EQ(field, -2.0f);
    EXPECT_EQ(coins, 25);
    // A tolerance of 0 makes this exact, like the comparisons around it: the last frame must set
    // the end value itself and not a rounded blend.
    ExpectVec3Near(offset, {1, 2, 3}, 0.0f);
    EXPECT_EQ(colour, glm::vec4(1, 0, 0, 0.5f));
    EXPECT_EQ(faded, glm::vec4(0.2f, 0.3f, 0.4f, 0.0f)) << "a fade touches only alpha";
    EXPECT_EQ(fill, 1.0f);
}

TEST_F(TweenTest, UpdateCallbackSeesEveryIntermediateValue) {
    // A health slider animated from 100 to 40 shows the numbers in between.
    float health = 100.0f;
    std::vector<float> shown;
    Tweens::To(health, 40.0f, 0.2f).SetEase(Ease::Flash).OnUpdate([&] { shown.push_back(health); });
    RunFor(0.2f);
    // 0.2 s are 10 frames; one is left as slack for rounding.
    ASSERT_GE(shown.size(), 9u);
    // The callback runs after the value has been written, so even the first entry is already below
    // 100, and the last is the end value.
    EXPECT_LT(shown.front(), 100.0f);
    EXPECT_EQ(shown.back(), 40.0f);
    for (std::size_t i = 1; i < shown.size(); ++i)
        EXPECT_LE(shown[i], shown[i - 1]);
}

TEST_F(TweenTest, IntTweenRoundsToWholeNumbers) {
    int count = 0;
    std::vector<int> seen;
    Tweens::To(count, 3, 1.0f).SetEase(Ease::Linear).OnUpdate([&] { seen.push_back(count); });
    RunFor(1.0f);
    EXPECT_EQ(count, 3);
    // On the way from 0 to 3 each whole number lasts about a third of a second, or some 16 frames,
    // so neither 1 nor 2 can be skipped.
    EXPECT_NE(std::find(seen.begin(), seen.end(), 1), seen.end());
    EXPECT_NE(std::find(seen.begin(), seen.end(), 2), seen.end());
}

TEST_F(TweenTest, StartValueIsReadWhenTheDelayEnds) {
    float value = 0.0f;
    bool started = false;
    Tweens::To(value, 10.0f, 0.2f).SetDelay(0.3f).SetEase(Ease::Linear).OnStart([&] { started = true; });
    RunFor(0.2f);
    EXPECT_FALSE(started);
    EXPECT_EQ(value, 0.0f);
    value = 5.0f;  // changed during the delay: the tween starts from here
    Frames(5);
    EXPECT_TRUE(started);
    // At 0.3 s the tween has only just begun, and from 5 to 10 it gains 0.5 a frame, hence the
    // narrow range. A start read at creation would put the value near 0.
    EXPECT_GE(value, 5.0f);
    EXPECT_LT(value, 6.0f);
    RunFor(0.2f);
    EXPECT_EQ(value, 10.0f);
}

TEST_F(TweenTest, RelativeEndIsAnOffsetFromTheStart) {
    Node* node = MakeNode();
    node->SetLocalPosition({1, 1, 1});
    Tweens::LocalMove(node, {0, 2, 0}, 0.2f).SetRelative();
    float value = 7.0f;
    Tweens::To(value, 3.0f, 0.2f).SetRelative();
    RunFor(0.2f);
    // The offset is added to each axis: y goes from 1 to 1 + 2, while x and z get 0 and stay. The
    // float goes from 7 to 7 + 3.
    ExpectVec3Near(node->LocalPosition(), {1, 3, 1});
    EXPECT_EQ(value, 10.0f);
}

TEST_F(TweenTest, ZeroDurationFinishesOnTheNextUpdateEvenWithTimeStopped) {
    Time::timeScale = 0.0f;
    Node* node = MakeNode();
    bool done = false;
    Tweens::LocalMoveY(node, 0.0f, 0.0f).OnComplete([&] { done = true; });
    // Creating the tween must not finish it at once, so callbacks may still be attached after
    // creation. The y value is 0 throughout, which leaves the callback as the only sign.
    EXPECT_FALSE(done);
    Frame();
    EXPECT_TRUE(done);
}

TEST_F(TweenTest, DelayedCallRunsOnceAfterItsDelay) {
    int calls = 0;
    Tweens::DelayedCall(0.3f, [&] { ++calls; });
    // 0.26 s is still inside the delay, and the next 0.1 s carries time to 0.36 s, past it. The
    // last stretch shows that the call isn't repeated.
    RunFor(0.26f);
    EXPECT_EQ(calls, 0);
    RunFor(0.1f);
    EXPECT_EQ(calls, 1);
    RunFor(0.5f);
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace eh::test
