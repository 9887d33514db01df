#pragma once

#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/runtime/Node.h"
#include "engine/runtime/Scene.h"
#include "engine/runtime/Time.h"
#include "engine/tween/Tweens.h"

namespace eh::test {

// A scene with its tween manager; frames of 1/50 s.
class TweenTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 0.02f;

    TweenTest() { Time::Reset(); }
    ~TweenTest() override { Time::Reset(); }

    void Frame(float dt = kFrame) { scene.Tick(dt); }
    // Runs whole frames until `seconds` have passed, plus one so that a tween ending then finishes.
    void RunFor(float seconds) {
        const int frames = static_cast<int>(seconds / kFrame + 0.5f);
        for (int i = 0; i <= frames; ++i)
            Frame();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            Frame();
    }
    Node* MakeNode(const char* name = "node") { return scene.CreateNode(name); }

    Scene scene;
    Tweens tweens{scene};
};

inline void ExpectVec3Near(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Degrees between two rotations (atan2 keeps small angles precise).
inline float AngleApart(const glm::quat& a, const glm::quat& b) {
    const glm::quat d = glm::inverse(glm::normalize(a)) * glm::normalize(b);
    return glm::degrees(2.0f * std::atan2(glm::length(glm::vec3(d.x, d.y, d.z)), std::abs(d.w)));
}

}  // namespace eh::test
