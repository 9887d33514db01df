/*
 * Checks the camera's mapping between world and screen in both directions, and the choice of a
 * scene's main camera. WorldToScreenPoint and ScreenPointToRay are tested as inverses, so they
 * must share one lens and one axis convention. Cameras are built as nodes of the fixture's scene,
 * and the looping tests destroy each one before making the next.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Rotation.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Scene.h"

namespace eh {
namespace {

constexpr glm::vec2 kScreen(800.0f, 600.0f);

class CameraTest : public ::testing::Test {
protected:
    Camera* MakeCamera(const glm::vec3& position, const glm::vec3& euler) {
        Node* node = scene.CreateNode("Camera");
        node->SetPosition(position);
        node->SetEulerAngles(euler);
        return node->AddComponent<Camera>();
    }
    Scene scene;
};

// Screen x grows to the right and y grows downwards, so a point above the centre has a y below
// 300. The returned z is the distance ahead, 10 in each case.
TEST_F(CameraTest, ScreenKeepsTheGameAxes) {
    struct Case {
        const char* name;
        glm::vec3 euler;
        glm::vec3 ahead, right, above;  // world points in front, to the right and above
    };
    const Case cases[] = {
        {"looking along +z", {0, 0, 0}, {0, 0, 10}, {3, 0, 10}, {0, 3, 10}},
        {"yaw +90 looks along +x", {0, 90, 0}, {10, 0, 0}, {10, 0, -3}, {10, 3, 0}},
        {"pitched down 90", {90, 0, 0}, {0, -10, 0}, {3, -10, 0}, {0, -10, 3}},
    };
    for (const Case& c : cases) {
        Camera* camera = MakeCamera({0, 0, 0}, c.euler);
        const glm::vec3 centre = camera->WorldToScreenPoint(c.ahead, kScreen);
        EXPECT_NEAR(centre.x, 400.0f, 0.5f) << c.name;
        EXPECT_NEAR(centre.y, 300.0f, 0.5f) << c.name;
        EXPECT_NEAR(centre.z, 10.0f, 1e-3f) << c.name;
        EXPECT_GT(camera->WorldToScreenPoint(c.right, kScreen).x, 400.0f) << c.name << ": right is right";
        EXPECT_LT(camera->WorldToScreenPoint(c.above, kScreen).y, 300.0f) << c.name << ": up is up";
        scene.DestroyImmediate(camera->node());
    }
}

TEST_F(CameraTest, ScreenPointRayGoesBackThroughTheWorldPoint) {
    for (bool orthographic : {false, true}) {
        Camera* camera = MakeCamera({1, 8, -6}, {50, 20, 0});
        camera->orthographic = orthographic;
        const glm::vec3 target(2.0f, 0.5f, 3.0f);
        const glm::vec3 screen = camera->WorldToScreenPoint(target, kScreen);
        const Ray ray = camera->ScreenPointToRay(glm::vec2(screen), kScreen);
        const glm::vec3 toTarget = target - ray.origin;
        // The projection onto the ray is a length only if the direction is a unit vector. Taking
        // it away from toTarget leaves the sideways miss, which must be almost zero; a positive
        // value also shows that the target lies ahead of the origin.
        const float along = glm::dot(toTarget, ray.direction);
        EXPECT_GT(along, 0.0f);
        EXPECT_LT(glm::length(toTarget - ray.direction * along), 1e-3f) << "orthographic " << orthographic;
        scene.DestroyImmediate(camera->node());
    }
}

TEST_F(CameraTest, OnAPortraitScreenTheAngleCanSpanTheWidth) {
    Camera* camera = MakeCamera({0, 0, 0}, {0, 0, 0});
    // Half the angle is 22.5 degrees, so edge is about 4.14 at depth 10.
    camera->fieldOfView = 45.0f;
    // A point at the edge of a 45 degree view, 10 ahead.
    const float edge = 10.0f * std::tan(glm::radians(22.5f));
    const glm::vec2 landscape(1280.0f, 720.0f), portrait(720.0f, 1280.0f);
    for (bool shorterSide : {false, true}) {
        camera->fieldOfViewOnShorterSide = shorterSide;
        EXPECT_NEAR(camera->WorldToScreenPoint({0, edge, 10}, landscape).y, 0.0f, 0.5f)
            << "landscape keeps the vertical angle";
    }
    camera->fieldOfViewOnShorterSide = false;
    EXPECT_NEAR(camera->WorldToScreenPoint({0, edge, 10}, portrait).y, 0.0f, 0.5f);
    // With the angle on the height, edge spans 640 pixels, so the point lands near x = 360 + 640 =
    // 1000, off the 720 wide screen. On the shorter side it spans 360 and lands at 720.
    EXPECT_GT(camera->WorldToScreenPoint({edge, 0, 10}, portrait).x, 720.0f) << "a narrow slice across";
    camera->fieldOfViewOnShorterSide = true;
    EXPECT_NEAR(camera->WorldToScreenPoint({edge, 0, 10}, portrait).x, 720.0f, 0.5f) << "the width spans it";
    const Ray ray = camera->ScreenPointToRay({720.0f, 640.0f}, portrait);
    EXPECT_NEAR(ray.direction.x / ray.direction.z, edge / 10.0f, 1e-3f) << "taps see the same lens";
}

// A camera counts as main unless isMain is cleared. With the main one inactive the result is null;
// the unmarked camera does not stand in for it.
TEST_F(CameraTest, MainIsTheFirstLiveCameraMarkedMain) {
    EXPECT_EQ(Camera::Main(scene), nullptr);
    Camera* side = MakeCamera({}, {});
    side->isMain = false;
    Camera* main = MakeCamera({}, {});
    EXPECT_EQ(Camera::Main(scene), main);
    main->GetNode().SetActive(false);
    EXPECT_EQ(Camera::Main(scene), nullptr);
    Scene other;
    EXPECT_EQ(Camera::Main(other), nullptr);
}

}  // namespace
}  // namespace eh
