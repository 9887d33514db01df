/*
 * Checks a UIButton's icon, label, click action and scaling on the shared screen fixture. The
 * button is created while the canvas sleeps and then woken, as the fixture asks.
 */
#include <gtest/gtest.h>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/ScreenPanelsFixture.h"
#include "game/ui/TextButton.h"
#include "game/ui/UIButton.h"
#include "game/ui/UiWidgets.h"

namespace eh::test {
namespace {

class UIButtonTest : public ScreenPanelsTest {
protected:
    void SetUp() override {
        ScreenPanelsTest::SetUp();
        button = UIButton::Create(*canvas, "KeyButton", 300.0f, 40.0f);
        Wake();
    }
    UIButton* button = nullptr;
};

TEST_F(UIButtonTest, ShowsItsIconOnlyWhenGivenOneAndRunsItsActionOnEveryClick) {
    int clicks = 0;
    button->PrepareButton(nullptr, "打开", [&] { ++clicks; });
    EXPECT_FALSE(button->buttonIcon->ActiveSelf());
    EXPECT_EQ(button->labelText->text, "打开");
    ASSERT_TRUE(Tap("KeyButton"));
    ASSERT_TRUE(Tap("KeyButton"));
    EXPECT_EQ(clicks, 2);

    Node* icon = MakeWidget(*canvas, "KeyIcon", {0.5f, 0.5f}, {0.0f, 0.0f}, {60.0f, 60.0f});
    // Preparing the button again replaces its content and moves the icon node from the canvas into
    // the button's icon holder.
    button->PrepareButton(icon, "钥匙", {});
    EXPECT_TRUE(button->buttonIcon->ActiveSelf());
    EXPECT_EQ(icon->Parent(), button->buttonIcon);
}

TEST_F(UIButtonTest, ScalesAwayAndBackAndKeepsATouchableSize) {
    // The button was asked to be 40 high, but its container must not fall below the smallest
    // touchable side.
    EXPECT_GE(button->container->GetComponent<RectTransform>()->sizeDelta.y, TextButton::kMinSide);
    button->Hide();
    // Runs a little past the scaling time, so that the end value is checked.
    Run(UIButton::kScaleSeconds + 0.05f);
    EXPECT_FLOAT_EQ(button->container->LocalScale().x, 0.0f);
    button->Show();
    Run(UIButton::kScaleSeconds + 0.05f);
    EXPECT_FLOAT_EQ(button->container->LocalScale().x, 1.0f);
}

}  // namespace
}  // namespace eh::test
