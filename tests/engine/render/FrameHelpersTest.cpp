/*
 * Checks three independent helpers around a frame: the wait that holds a frame rate, the row order
 * of a captured image, and the fit of the shadow camera. They share no state, so each test calls
 * its function directly on small inputs.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/FramePacer.h"
#include "engine/render/Screenshot.h"
#include "engine/render/ShadowFit.h"

namespace eh {
namespace {

TEST(FramePacerTest, WaitsOutTheRestOfTheFrame) {
    // A cap of 100 gives each frame 0.01 s, and 0.002 s of it is spent.
    EXPECT_NEAR(FramePacer::RemainingSeconds(0.002, 100), 0.008, 1e-9);
    EXPECT_EQ(FramePacer::RemainingSeconds(0.02, 100), 0.0) << "a late frame does not wait";
    EXPECT_EQ(FramePacer::RemainingSeconds(0.0, 0), 0.0) << "no cap";
}

TEST(ScreenshotRows, FlipPutsTheTopRowFirst) {
    const std::vector<std::uint8_t> bottomUp = {1, 2, 3, 4, 5, 6};  // three rows of two bytes
    // Whole rows change places while the bytes inside a row keep their order, so pixels are not
    // mirrored sideways.
    EXPECT_EQ(FlipRows(bottomUp, 2, 3), (std::vector<std::uint8_t>{5, 6, 3, 4, 1, 2}));
}

TEST(ShadowFitTest, CoversTheViewAndCastersTowardsTheSun) {
    const glm::mat4 view = glm::lookAt(glm::vec3(0, 10, -10), glm::vec3(0, 0, 0), glm::vec3(0, 1, 0));
    const glm::mat4 viewProjection = glm::perspective(glm::radians(60.0f), 16.0f / 9.0f, 0.3f, 40.0f) * view;
    const glm::vec3 sun = glm::normalize(glm::vec3(-0.3f, -1.0f, 0.4f));
    const ShadowCamera light = FitShadowCamera(viewProjection, sun, 30.0f, 2048);
    const glm::vec3 seen(4, 0, 12);
    // The sun vector points the way light travels, so subtracting it climbs towards the sun. This
    // point, about 40 high, lies behind the viewing camera, yet must be inside the shadow volume.
    const glm::vec3 casterAboveIt = seen - sun * 45.0f;  // 45 units up the sun's ray
    for (const glm::vec3 p : {glm::vec3(0, 0, 0), seen, glm::vec3(-6, 1, 5), casterAboveIt}) {
        const glm::vec4 clip = light.viewProjection * glm::vec4(p, 1.0f);
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_GE(clip[axis], -1.0f) << "axis " << axis << " of " << p.x << "," << p.y << "," << p.z;
            EXPECT_LE(clip[axis], 1.0f) << "axis " << axis << " of " << p.x << "," << p.y << "," << p.z;
        }
    }
    EXPECT_GT(light.texelWorldSize, 0.0f);
    EXPECT_LT(light.texelWorldSize, 0.1f);
}

}  // namespace
}  // namespace eh
