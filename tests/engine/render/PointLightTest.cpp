/*
 * Checks which point lights a frame receives and in what form. Nearest gathers the lit, enabled
 * lights of one scene, orders them by distance from a point and fills arrays of at most kMax
 * entries.
 */
#include <gtest/gtest.h>

#include "engine/render/PointLight.h"
#include "engine/runtime/Node.h"
#include "engine/runtime/Scene.h"

namespace eh {
namespace {

class PointLightTest : public ::testing::Test {
protected:
    PointLight* Add(Scene& in, float x, float intensity = 1.0f) {
        Node* node = in.CreateNode("Light");
        node->SetLocalPosition({x, 0.0f, 0.0f});
        auto* light = node->AddComponent<PointLight>();
        light->intensity = intensity;
        return light;
    }
    Scene scene;
};

TEST_F(PointLightTest, AFrameTakesTheNearestLiveLightsOfItsOwnScene) {
    Scene other;
    Add(other, 0.5f);
    for (int i = 0; i < 12; ++i)
        Add(scene, static_cast<float>(12 - i));  // 12, 11, ... 1
    Add(scene, 0.25f, 0.0f);                     // gives no light
    // This light, the dark one at 0.25 and the other scene's at 0.5 are all closer than 1, so
    // wrongly taking one would shift the whole sequence.
    PointLight* off = Add(scene, 0.1f);
    off->SetEnabled(false);

    const PointLightSet set = PointLightSet::Nearest(scene, glm::vec3(0.0f));
    ASSERT_EQ(set.count, PointLightSet::kMax);
    for (int i = 0; i < set.count; ++i)
        EXPECT_FLOAT_EQ(set.positionRange[i].x, static_cast<float>(i + 1));

    off->SetEnabled(true);
    EXPECT_FLOAT_EQ(PointLightSet::Nearest(scene, glm::vec3(0.0f)).positionRange[0].x, 0.1f);
}

TEST_F(PointLightTest, ALightGivesItsColourTimesItsIntensityOutToItsRange) {
    PointLight* light = Add(scene, 2.0f, 2.0f);
    light->color = {1.0f, 0.5f, 0.25f};
    light->range = 4.5f;
    const PointLightSet set = PointLightSet::Nearest(scene, glm::vec3(0.0f));
    ASSERT_EQ(set.count, 1);
    // Intensity is already multiplied in: (1, 0.5, 0.25) * 2. The range travels in w beside the
    // position.
    EXPECT_EQ(set.color[0], glm::vec3(2.0f, 1.0f, 0.5f));
    EXPECT_FLOAT_EQ(set.positionRange[0].w, 4.5f);
}

}  // namespace
}  // namespace eh
