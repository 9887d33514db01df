/*
 * Checks how input events become per-frame answers. Events set both a held state, which lasts
 * across frames, and one-frame edges for presses and releases, which BeginFrame clears. Callers
 * must therefore call BeginFrame before feeding a frame's events.
 */
#include <gtest/gtest.h>

#include "engine/render/InputState.h"

namespace eh {
namespace {

TEST(InputStateTest, PointerPressHoldAndReleaseAcrossFrames) {
    InputState input;
    input.BeginFrame();
    input.PointerPress({10, 20});
    EXPECT_TRUE(input.PointerDown());
    EXPECT_TRUE(input.PointerHeld());
    EXPECT_FALSE(input.PointerUp());

    input.BeginFrame();
    input.PointerMove({30, 25});
    EXPECT_FALSE(input.PointerDown());
    EXPECT_TRUE(input.PointerHeld());
    // Measured from the press at (10, 20) in the frame before: 30 - 10 and 25 - 20.
    EXPECT_EQ(input.PointerDelta(), glm::vec2(20, 5));

    input.BeginFrame();
    input.PointerRelease({31, 25});
    EXPECT_TRUE(input.PointerUp());
    EXPECT_FALSE(input.PointerHeld());
    EXPECT_EQ(input.PointerPosition(), glm::vec2(31, 25));

    input.BeginFrame();
    EXPECT_FALSE(input.PointerUp());
}

// Held alone would miss such a tap, since it is already false when the frame is read; the two
// edges keep it visible.
TEST(InputStateTest, TapWithinOneFrameReportsBothEdges) {
    InputState input;
    input.BeginFrame();
    input.PointerPress({5, 5});
    input.PointerRelease({5, 5});
    EXPECT_TRUE(input.PointerDown());
    EXPECT_TRUE(input.PointerUp());
    EXPECT_FALSE(input.PointerHeld());
}

TEST(InputStateTest, KeysIgnoreRepeatsAndFocusLossReleasesEverything) {
    InputState input;
    input.BeginFrame();
    input.KeyPress(Key::W);
    input.AddText("w");
    input.BeginFrame();
    input.KeyPress(Key::W);  // auto-repeat
    EXPECT_TRUE(input.KeyHeld(Key::W));
    EXPECT_FALSE(input.KeyPressed(Key::W));
    EXPECT_TRUE(input.Text().empty());

    input.PointerPress({1, 1});
    // Releases made this way still raise the release edges, so code waiting for a key or pointer
    // to come up is not left hanging.
    input.ReleaseAll();
    EXPECT_FALSE(input.KeyHeld(Key::W));
    EXPECT_TRUE(input.KeyReleased(Key::W));
    EXPECT_FALSE(input.PointerHeld());
    EXPECT_TRUE(input.PointerUp());
}

TEST(InputStateTest, CurrentFallsBackToAnIdleState) {
    InputState mine;
    InputState::SetCurrent(&mine);
    EXPECT_EQ(&InputState::Current(), &mine);
    // SetCurrent was given the address of a local, so it must be cleared before mine goes out of
    // scope.
    InputState::SetCurrent(nullptr);
    EXPECT_NE(&InputState::Current(), &mine);
    EXPECT_FALSE(InputState::Current().PointerHeld());
}

}  // namespace
}  // namespace eh
