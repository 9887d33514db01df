/*
 * Ticks a sphere for four seconds and checks that its dissolve value follows 0.5 + 0.5 · sin(game
 * time) in the same frame, then checks the middle and both ends of the swing directly.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/Primitive.h"
#include "engine/runtime/Scene.h"
#include "engine/runtime/Time.h"
#include "game/presentation/DissolveSphere.h"

namespace eh {
namespace {

TEST(DissolveSphereTest, SwingsItsBodysDissolveWithGameTime) {
    Time::Reset();
    Scene scene;
    Node* node = scene.CreateNode("Sphere");
    auto* body = node->AddComponent<Primitive>(PrimitiveShape::Sphere);
    node->AddComponent<DissolveSphere>();
    for (int frame = 0; frame < 40; ++frame) {
        scene.Tick(0.1f);
        EXPECT_NEAR(body->GetFloat("dissolve"), std::sin(Time::time) * 0.5 + 0.5, 1e-4) << "frame " << frame;
    }
    // A sine of 0 gives 0.5, 1 gives 1.0 and -1 gives 0.0, so the amount stays within 0 to 1.
    EXPECT_NEAR(DissolveSphere::DissolveAmount(0.0), 0.5f, 1e-6f);
    EXPECT_NEAR(DissolveSphere::DissolveAmount(3.14159265 / 2), 1.0f, 1e-6f);
    EXPECT_NEAR(DissolveSphere::DissolveAmount(-3.14159265 / 2), 0.0f, 1e-6f);
}

}  // namespace
}  // namespace eh
