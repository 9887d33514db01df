/*
 * Feeds synthetic pointer presses and releases, given in pixels, to a UiEventSystem and checks
 * which widget hears them. Each test builds canvases in the fixture's scene and hangs receivers on
 * images, whose listeners append "label.event" to one shared journal. The journal grows across
 * taps, so a test clears it or reads only its last entry. No frame is ticked between building a
 * scene and tapping it, so hits must follow from the current state of the nodes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerReceiver.h"
#include "engine/ui/UiEventSystem.h"

namespace eh {
namespace {

constexpr glm::vec2 kCentre = test::kViewport * 0.5f;

class InteractionTest : public ::testing::Test {
protected:
    void Tap(glm::vec2 pixel) {
        events.PointerDown(view, pixel);
        events.PointerUp(view, pixel);
    }
    // The listeners outlive this call, so they copy the label; they reach the journal through the
    // fixture pointer.
    PointerReceiver* Receiver(Node* node, const std::string& label) {
        auto* r = node->AddComponent<PointerReceiver>();
        r->onPointerDown.AddListener([this, label] { journal.push_back(label + ".down"); });
        r->onPointerUp.AddListener([this, label] { journal.push_back(label + ".up"); });
        r->onClick.AddListener([this, label] { journal.push_back(label + ".click"); });
        return r;
    }

    // Must stay above events, which is constructed from it and, by reverse destruction order, also
    // goes first.
    Scene scene;
    UiView view = test::PerspectiveView();
    UiEventSystem events{scene};
    std::vector<std::string> journal;
};

TEST_F(InteractionTest, TapOnAWorldPanelReachesItsReceiverAndATapBesideItDoesNot) {
    Canvas* canvas = test::MakeWorldCanvas(scene, {0, 0, 0});
    Node* panel = test::AddImage(canvas->GetNode(), "panel", {0.5f, 0.5f}, {0, 0}, {200, 100});
    Receiver(panel, "panel");

    // 2 m x 1 m at 10 m: about 104 x 52 pixels around the centre.
    Tap(kCentre + glm::vec2(45, 20));
    // Comparing the whole journal fixes the order too: the release is reported before the click.
    EXPECT_EQ(journal, (std::vector<std::string>{"panel.down", "panel.up", "panel.click"}));
    journal.clear();
    // Each miss leaves the panel along one axis only: 60 is past the half width of about 52
    // pixels, 30 past the half height of about 26.
    Tap(kCentre + glm::vec2(60, 0));
    Tap(kCentre + glm::vec2(0, 30));
    EXPECT_TRUE(journal.empty());
}

TEST_F(InteractionTest, WorldPanelsFacingTheCameraAreHitWhereTheyAreDrawn) {
    // Turned 90 degrees away, a panel seen edge-on cannot be tapped; facing the camera it can.
    Canvas* canvas = test::MakeWorldCanvas(scene, {3, 0, 0}, CanvasFacing::Node);
    canvas->GetNode().SetEulerAngles({0, 90, 0});
    Node* panel = test::AddImage(canvas->GetNode(), "panel", {0.5f, 0.5f}, {0, 0}, {200, 100});
    Receiver(panel, "panel");
    // The projected canvas position, so the tap offsets below are relative to the panel's own
    // middle.
    const glm::vec2 at = glm::vec2(view.WorldToPixel({3, 0, 0}));
    // 30 pixels sideways is off the turned panel but within the half width of one that faces the
    // camera.
    Tap(at + glm::vec2(30, 0));
    EXPECT_TRUE(journal.empty());
    // Only the facing changes; the node keeps its 90 degree turn, so the hit must come from the
    // orientation that facing produces.
    canvas->facing = CanvasFacing::Billboard;
    Tap(at + glm::vec2(30, 0));
    EXPECT_EQ(journal.back(), "panel.click");
    canvas->facing = CanvasFacing::Vertical;
    // Without this, back() would still find the Billboard click and the next check would pass even
    // on a miss.
    journal.clear();
    Tap(at + glm::vec2(0, -20));
    EXPECT_EQ(journal.back(), "panel.click");
}

TEST_F(InteractionTest, TopmostWins) {
    Canvas* nearCanvas = test::MakeWorldCanvas(scene, {0, 0, -2});
    // Created after the near canvas, so creation order alone cannot explain why the near one wins.
    Canvas* farCanvas = test::MakeWorldCanvas(scene, {0, 0, 3});
    Receiver(test::AddImage(farCanvas->GetNode(), "far", {0.5f, 0.5f}, {0, 0}, {200, 100}), "far");
    Node* nearPanel = test::AddImage(nearCanvas->GetNode(), "near", {0.5f, 0.5f}, {0, 0}, {200, 100});
    Receiver(nearPanel, "near");
    Tap(kCentre);
    EXPECT_EQ(journal.back(), "near.click") << "the nearer world panel";

    Canvas* screen = test::MakeScreenCanvas(scene, 0);
    Canvas* overlay = test::MakeScreenCanvas(scene, 5);
    Receiver(test::AddImage(overlay->GetNode(), "overlay", {0.5f, 0.5f}, {0, 0}, {50, 50}), "overlay");
    Node* lower = test::AddImage(screen->GetNode(), "lower", {0.5f, 0.5f}, {0, 0}, {300, 300});
    Receiver(lower, "lower");
    // Covers x from 50 to 150 right of the centre: clear of the 50 wide overlay, but on top of
    // lower, which reaches 150.
    Node* upper = test::AddImage(screen->GetNode(), "upper", {0.5f, 0.5f}, {100, 0}, {100, 100});
    Receiver(upper, "upper");

    Tap(kCentre);
    EXPECT_EQ(journal.back(), "overlay.click") << "higher sort order over everything";
    Tap(kCentre + glm::vec2(100, 0));
    EXPECT_EQ(journal.back(), "upper.click") << "within a canvas, the widget drawn later";
    Tap(kCentre + glm::vec2(-100, 0));
    EXPECT_EQ(journal.back(), "lower.click") << "screen canvases over world ones";
    upper->SetActive(false);
    Tap(kCentre + glm::vec2(100, 0));
    EXPECT_EQ(journal.back(), "lower.click") << "hidden widgets take nothing";
}

TEST_F(InteractionTest, ButtonsClickOnlyWhenInteractableAndStillBlock) {
    Canvas* canvas = test::MakeScreenCanvas(scene);
    Node* under = test::AddImage(canvas->GetNode(), "under", {0.5f, 0.5f}, {0, 0}, {400, 400});
    Receiver(under, "under");
    Node* buttonNode = test::AddImage(canvas->GetNode(), "button", {0.5f, 0.5f}, {0, 0}, {100, 50});
    // Lies over the button and has no receiver of its own, so a press on it has to be passed up to
    // its parent.
    Node* label = test::AddImage(*buttonNode, "label", {0.5f, 0.5f}, {0, 0}, {80, 30});
    auto* button = buttonNode->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });

    Tap(kCentre);
    EXPECT_EQ(clicks, 1) << "a tap on the button's child reaches the button";
    button->interactable = false;
    // The return value tells the caller whether the UI took the press; a disabled button takes it
    // without clicking.
    EXPECT_TRUE(events.PointerDown(view, kCentre)) << "the press is still the UI's";
    events.PointerUp(view, kCentre);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(journal.empty()) << "nothing under the button hears the tap";
    // Both images must let go: the label also covers the centre and would otherwise still lead the
    // tap to the button.
    label->GetComponent<Image>()->raycastTarget = false;
    buttonNode->GetComponent<Image>()->raycastTarget = false;
    Tap(kCentre);
    EXPECT_EQ(journal.back(), "under.click") << "graphics that are not raycast targets let taps through";
}

TEST_F(InteractionTest, ClickNeedsTheReleaseOverThePressedReceiver) {
    Canvas* canvas = test::MakeScreenCanvas(scene);
    Receiver(test::AddImage(canvas->GetNode(), "a", {0.5f, 0.5f}, {-100, 0}, {100, 100}), "a");
    Receiver(test::AddImage(canvas->GetNode(), "b", {0.5f, 0.5f}, {100, 0}, {100, 100}), "b");
    events.PointerDown(view, kCentre + glm::vec2(-100, 0));
    events.PointerUp(view, kCentre + glm::vec2(100, 0));
    // The release goes to the receiver that was pressed, not to the one under the pointer, so b
    // hears nothing at all.
    EXPECT_EQ(journal, (std::vector<std::string>{"a.down", "a.up"}));
    EXPECT_FALSE(events.PointerDown(view, {5, 5})) << "empty screen: the press is the joystick's";
}

TEST_F(InteractionTest, AWidgetScaledToNothingCannotBeTapped) {
    Canvas* canvas = test::MakeScreenCanvas(scene);
    Node* panel = test::AddImage(canvas->GetNode(), "p", {0.5f, 0.5f}, {0, 0}, {100, 100});
    Receiver(panel, "p");
    // Zero scale shrinks the rectangle to a point and leaves its matrix without an inverse; the
    // tap lands exactly on that point and must still miss.
    panel->SetLocalScale(glm::vec3(0.0f));
    Tap(kCentre);
    EXPECT_TRUE(journal.empty());
}

TEST_F(InteractionTest, APressedReceiverDestroyedBeforeTheReleaseIsForgotten) {
    Canvas* canvas = test::MakeScreenCanvas(scene);
    Node* panel = test::AddImage(canvas->GetNode(), "p", {0.5f, 0.5f}, {0, 0}, {100, 100});
    Receiver(panel, "p");
    events.PointerDown(view, kCentre);
    // Destroys the receiver between press and release, so the event system must notice that its
    // pressed target is gone: neither an up nor a click may follow.
    scene.DestroyImmediate(panel);
    events.PointerUp(view, kCentre);
    EXPECT_EQ(journal, (std::vector<std::string>{"p.down"}));
}

}  // namespace
}  // namespace eh
