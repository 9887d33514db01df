/*
 * Checks the bar above a unit: its slider and number move to a new health over several frames, and
 * both take their colour from a gradient at the fraction left. The fixture creates a bar with
 * simple gradients whose result can be worked out by hand, while the last test uses the default
 * gradient. Further tests cover hiding for the lobby camera, a maximum of zero and the tilt
 * towards the camera.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/render/Camera.h"
#include "engine/runtime/Scene.h"
#include "engine/runtime/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/CineCameraControllerEvents.h"
#include "game/presentation/HealthBar.h"

namespace eh {
namespace {

class HealthBarTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        bar = HealthBar::Create(scene.Root());
        // With these two keys a fraction f gives the fill red 1 - f and green f, and gives the
        // number blue f.
        bar->healthGradient = ColorGradient{{{0.0f, {1, 0, 0, 1}}, {1.0f, {0, 1, 0, 1}}}};
        bar->healthTextGradient = ColorGradient{{{0.0f, {1, 1, 0, 1}}, {1.0f, {1, 1, 1, 1}}}};
    }
    void Wait(float seconds) {
        for (float t = 0.0f; t < seconds - 1e-4f; t += 0.02f)
            scene.Tick(0.02f);
    }

    Scene scene;
    // Ties tweens to this scene's ticks; the slider and number reach their new values over those
    // ticks.
    Tweens tweens{scene};
    HealthBar* bar = nullptr;
};

TEST_F(HealthBarTest, ShowsEveryNumberOnTheWayAndColoursByTheFractionLeft) {
    bar->healthSlider->maxValue = 100.0f;
    bar->healthSlider->value = 100.0f;
    bar->SetHealth(40.0f, 100.0f);
    // A set keeps each distinct text once, so its size tells a count through the values from a
    // single jump.
    std::set<std::string> seen;
    for (int frame = 0; frame < 20; ++frame) {
        scene.Tick(0.02f);
        seen.insert(bar->healthValueText->text);
    }
    Wait(0.3f);
    EXPECT_FLOAT_EQ(bar->healthSlider->value, 40.0f);
    EXPECT_EQ(bar->healthValueText->text, "40");
    EXPECT_GE(seen.size(), 5u) << "the number counts down through the values in between";
    for (const std::string& text : seen) {
        const int shown = std::stoi(text);
        EXPECT_GE(shown, 40);
        EXPECT_LE(shown, 100);
    }
    const glm::vec4 fill = bar->healthSlider->fillColor;
    // 40 of 100 is a fraction of 0.4, so red is 1 - 0.4 = 0.6 and green 0.4; the number's blue is
    // 0.4 as well.
    EXPECT_NEAR(fill.r, 0.6f, 1e-3f);
    EXPECT_NEAR(fill.g, 0.4f, 1e-3f);
    EXPECT_NEAR(bar->healthValueText->color.b, 0.4f, 1e-3f);
    EXPECT_NEAR(bar->healthValueText->GetNode().LocalScale().x, 1.0f, 1e-4f) << "the swell settles";
}

TEST_F(HealthBarTest, IsHiddenWhileTheLobbysCameraIsLive) {
    Canvas* canvas = bar->GetNode().GetComponent<Canvas>();
    scene.Tick(0.02f);
    EXPECT_TRUE(canvas->enabled());
    // This scene has no camera controller: the bar listens to the shared event itself, and the
    // camera type alone decides whether its canvas shows.
    CineCameraControllerEvents::ChangeCameraAction.Raise(CameraType::Lobby, 0.5f, nullptr);
    scene.Tick(0.02f);
    EXPECT_FALSE(canvas->enabled()) << "no bar over the hero on the lobby's stage";
    CineCameraControllerEvents::ChangeCameraAction.Raise(CameraType::LevelUp, 0.5f, nullptr);
    scene.Tick(0.02f);
    EXPECT_TRUE(canvas->enabled());
}

TEST_F(HealthBarTest, ABarWithoutAMaximumColoursAsIfTheMaximumWereOne) {
    bar->ResetHealtBar();
    EXPECT_EQ(bar->healthSlider->maxValue, 0.0f);
    EXPECT_EQ(bar->healthSlider->value, 0.0f);
    // With the maximum at 0 the divisor is taken as 1, so 0.25 stays 0.25 and colours red 0.75,
    // green 0.25.
    bar->OnHealthValueChanged(0.25f);
    Wait(0.3f);
    EXPECT_NEAR(bar->healthSlider->fillColor.r, 0.75f, 1e-3f);
    EXPECT_NEAR(bar->healthSlider->fillColor.g, 0.25f, 1e-3f);
}

TEST_F(HealthBarTest, TiltsTowardsTheCameraWithoutTurningSideways) {
    Node* cameraNode = scene.CreateNode("Camera");
    cameraNode->AddComponent<Camera>();
    cameraNode->SetPosition(glm::vec3(7.0f, 10.0f, -10.0f));
    bar->GetNode().SetPosition(glm::vec3(0.0f, 0.0f, 0.0f));
    scene.Tick(0.02f);
    // The camera's offset of 7 across is ignored. What is left from camera to bar is 10 down and
    // 10 forward, which normalises to -0.707 and 0.707.
    const glm::vec3 forward = bar->GetNode().Forward();
    EXPECT_NEAR(forward.x, 0.0f, 1e-4f) << "no sideways turn, wherever the camera is across";
    EXPECT_NEAR(forward.y, -std::sqrt(0.5f), 1e-4f);
    EXPECT_NEAR(forward.z, std::sqrt(0.5f), 1e-4f) << "runs the camera's way, so it reads right";
}

}  // namespace
}  // namespace eh

namespace eh {
namespace {

// A bar as every unit gets it: red when nearly gone, yellow at half, green when whole.
TEST(DefaultHealthBar, ColoursItsFillAndNumberByTheFractionLeftAtTheThresholds) {
    struct Case {
        float health;
        glm::vec4 color;
    };
    const ColorGradient gradient = HealthBar::DefaultGradient();
    // The first three cases sit on the gradient's keys. 75 lies midway between the keys at 50 and
    // 100, so an even mix of their colours is expected.
    for (const Case& c : {Case{0.0f, gradient.keys[0].color}, Case{50.0f, gradient.keys[1].color},
                          Case{100.0f, gradient.keys[2].color},
                          Case{75.0f, glm::mix(gradient.keys[1].color, gradient.keys[2].color, 0.5f)}}) {
        SCOPED_TRACE(c.health);
        Time::Reset();
        Scene scene;
        Tweens tweens{scene};
        HealthBar* bar = HealthBar::Create(scene.Root());
        bar->healthSlider->maxValue = 100.0f;
        bar->healthSlider->value = c.health == 100.0f ? 1.0f : 100.0f;  // the value changes in every case
        bar->SetHealth(c.health, 100.0f);
        // 30 frames make 0.6 s, time for the change to finish before colours are compared.
        for (int frame = 0; frame < 30; ++frame)
            scene.Tick(0.02f);
        // By default the fill and the number share one gradient, so both are held to the same
        // colour, alpha included.
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(bar->healthSlider->fillColor[i], c.color[i], 1e-3f);
            EXPECT_NEAR(bar->healthValueText->color[i], c.color[i], 1e-3f);
        }
    }
    EXPECT_GT(gradient.keys[0].color.r, gradient.keys[0].color.g) << "red at 0";
    EXPECT_GT(gradient.keys[2].color.g, gradient.keys[2].color.r) << "green when whole";
}

}  // namespace
}  // namespace eh
