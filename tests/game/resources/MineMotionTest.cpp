/*
 * Drives MineMotion on a bare scene, an owner node with a body under it, and steps time by hand to
 * watch the hit, regrow, idle and target-ring tweens. The tests read the outcome from the body's
 * local transform, its active flag and Tweens::IsTweening, and count completion callbacks in
 * `settled`. StartIdle has to come first for ResumeIdle to have an effect, and a hit in between
 * cancels that again.
 */
#include <gtest/gtest.h>

#include "engine/runtime/Node.h"
#include "engine/runtime/Scene.h"
#include "engine/runtime/Time.h"
#include "engine/tween/Tweens.h"
#include "game/resources/MineMotion.h"

namespace eh::test {
namespace {

// The shared motion of the mines' bodies (ordinary mines and the crystal stone use it alike).
class MineMotionTest : public ::testing::Test {
protected:
    void SetUp() override { Time::Reset(); }
    void Frames(int count) {
        // Fixed steps of 1/60 s: Frames(3) is 0.05 s, Frames(30) half a second and Frames(60) one
        // second.
        for (int i = 0; i < count; ++i)
            scene.Tick(1.0f / 60.0f);
    }
    bool AtRest() const {
        // q and -q are the same orientation, hence the absolute dot product with the identity. It
        // equals the cosine of half the turn, so 0.9999 tolerates about 1.6 degrees.
        const glm::quat r = body->LocalRotation();
        return glm::abs(glm::dot(r, glm::quat(1, 0, 0, 0))) > 0.9999f &&
               body->LocalPosition() == glm::vec3(0.0f) &&
               glm::all(glm::epsilonEqual(body->LocalScale(), glm::vec3(1.0f), 1e-4f));
    }

    // Declared first because the tweens and both nodes are built from it in declaration order.
    Scene scene;
    Tweens tweens{scene};
    Node* owner = scene.CreateNode("Mine");
    Node* body = scene.CreateNode("Body", owner);
    MineMotion motion;
    int settled = 0;
};

TEST_F(MineMotionTest, AHitShakesTheBodyAndSettlesItBackAtRestOnce) {
    motion.StartIdle(body, *owner);
    motion.PlayHit(body, [this] { ++settled; });
    Frames(3);
    EXPECT_FALSE(AtRest()) << "the hit shows";
    EXPECT_EQ(settled, 0);
    Frames(60);
    EXPECT_EQ(settled, 1);
    EXPECT_TRUE(AtRest());
    Frames(60);
    EXPECT_EQ(settled, 1);
    EXPECT_FALSE(Tweens::IsTweening(body)) << "the hit ended the idle wobble; only `settled` restarts it";
}

TEST_F(MineMotionTest, RegrowingShowsTheBodyTurnedAwayAndSpinsItIntoPlace) {
    // Hidden beforehand, so the test proves that PlayRegrow itself activates the body.
    body->SetActive(false);
    motion.PlayRegrow(body, [this] { ++settled; });
    EXPECT_TRUE(body->ActiveSelf());
    EXPECT_FALSE(AtRest());
    Frames(30);
    EXPECT_EQ(settled, 1);
    EXPECT_TRUE(AtRest());
}

TEST_F(MineMotionTest, APausedIdleWobbleResumesOnlyIfItWasRunning) {
    motion.ResumeIdle(body, *owner);
    EXPECT_FALSE(Tweens::IsTweening(body)) << "never started";

    motion.StartIdle(body, *owner);
    motion.PauseIdle();
    EXPECT_FALSE(Tweens::IsTweening(body));
    motion.ResumeIdle(body, *owner);
    EXPECT_TRUE(Tweens::IsTweening(body));

    motion.PlayHit(body, nullptr);
    Frames(60);
    motion.ResumeIdle(body, *owner);
    EXPECT_FALSE(Tweens::IsTweening(body)) << "a hit hands the body over for good";
}

TEST_F(MineMotionTest, TheTargetRingScalesOutBeforeItHides) {
    Node* ring = scene.CreateNode("Circle");
    MineMotion::EnableCircleTarget(ring, true);
    EXPECT_TRUE(ring->ActiveSelf());
    MineMotion::EnableCircleTarget(ring, false);
    EXPECT_TRUE(ring->ActiveSelf()) << "still scaling out";
    Frames(30);
    EXPECT_FALSE(ring->ActiveSelf());
}

}  // namespace
}  // namespace eh::test
