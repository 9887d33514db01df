/*
 * Checks the blending of two lighting setups and the conversion of sun angles into a direction.
 * Default settings play the day and Night supplies a contrasting end. Lerp has to treat fields
 * differently: plain values mix, directions turn at unit length, and fog on one side only fades by
 * opacity.
 */
#include <gtest/gtest.h>

#include "engine/render/LightingSettings.h"

namespace eh {
namespace {

LightingSettings Night() {
    LightingSettings night;
    night.sunDirection = glm::normalize(glm::vec3(0.5f, -0.3f, -0.5f));
    night.sunColor = {0.2f, 0.3f, 0.6f};
    night.sunIntensity = 0.3f;
    night.SetAmbient({0.05f, 0.08f, 0.2f});
    night.fogMode = FogMode::Exponential;
    night.fogColor = {0.02f, 0.03f, 0.1f};
    night.skyColor = {0.01f, 0.02f, 0.08f};
    return night;
}

TEST(LightingLerp, EndsAreTheInputsAndTheMiddleIsBetween) {
    const LightingSettings day, night = Night();
    const LightingSettings start = Lerp(day, night, 0.0f), end = Lerp(day, night, 1.0f),
                           mid = Lerp(day, night, 0.5f);
    EXPECT_EQ(start.skyColor, day.skyColor);
    EXPECT_EQ(end.skyColor, night.skyColor);
    EXPECT_EQ(start.fogMode, day.fogMode);
    EXPECT_EQ(end.fogMode, night.fogMode);
    EXPECT_NEAR(glm::length(end.sunDirection - night.sunDirection), 0.0f, 1e-5f);
    // The default intensity is 1, so halfway to 0.3 is 0.65.
    EXPECT_NEAR(mid.sunIntensity, 0.65f, 1e-6f);
    EXPECT_NEAR(glm::length(mid.sunDirection), 1.0f, 1e-5f) << "the sun turns, it does not shrink";
    EXPECT_NEAR(glm::length(Lerp(day, night, 7.0f).skyColor - night.skyColor), 0.0f, 1e-6f) << "t is clamped";
}

TEST(LightingLerp, FogFadesInFromAFoglessSide) {
    LightingSettings clear;
    clear.fogEnabled = false;
    const LightingSettings foggy = Night();
    const LightingSettings quarter = Lerp(clear, foggy, 0.25f);
    EXPECT_TRUE(quarter.fogEnabled);
    // The fogless side counts as opacity 0, so a quarter of the way gives 0.25, with colour and
    // mode taken whole from the foggy side.
    EXPECT_NEAR(quarter.fogOpacity, 0.25f, 1e-6f);
    EXPECT_EQ(quarter.fogColor, foggy.fogColor) << "the fogless side borrows the fog's look";
    EXPECT_EQ(quarter.fogMode, foggy.fogMode);
    EXPECT_FALSE(Lerp(clear, clear, 0.5f).fogEnabled);
}

// The plain average of these two is the zero vector, which cannot be normalized. Halfway through
// the half turn the sun must instead lie level, with y at 0.
TEST(LightingLerp, OppositeSunsStillGiveADirection) {
    LightingSettings a, b;
    a.sunDirection = {0, -1, 0};
    b.sunDirection = {0, 1, 0};
    const glm::vec3 mid = Lerp(a, b, 0.5f).sunDirection;
    EXPECT_NEAR(glm::length(mid), 1.0f, 1e-5f);
    EXPECT_NEAR(mid.y, 0.0f, 1e-4f);
}

TEST(SunDirection, FollowsAuthoredRotation) {
    // Zero angles mean +z: a pitch of 90 turns that straight down, a yaw of 90 turns it to +x.
    EXPECT_NEAR(glm::length(SunDirectionFromEuler({90, 0, 0}) - glm::vec3(0, -1, 0)), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::length(SunDirectionFromEuler({0, 90, 0}) - glm::vec3(1, 0, 0)), 0.0f, 1e-5f);
}

}  // namespace
}  // namespace eh
