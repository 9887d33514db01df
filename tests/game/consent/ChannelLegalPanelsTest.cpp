/*
 * Checks the legal panels and channel buttons in builds of different channels. A scene is made for
 * one channel, a panel is opened by message, by direct call or by a button, and the panel or the
 * recorded advert requests are then inspected. The later cases cover buttons hit through a
 * collider and the scaling of panels to the screen. The panels are created on first use, so a null
 * pointer means that nothing has opened them yet.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/device/Log.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Node.h"
#include "engine/runtime/Scene.h"
#include "engine/runtime/Time.h"
#include "engine/storage/DataNode.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/ads/AdManager.h"
#include "game/ads/AdPlacements.h"
#include "game/ads/KVXBtn.h"
#include "game/ads/KVXTools.h"
#include "game/ads/LegalLinks.h"
#include "game/ui/KVXLegalPanels.h"
#include "game/ui/KVXPanel.h"

#include "ChannelBuild.h"

namespace eh::test {
namespace {

// A channel's build with its consent tools.
class ChannelScene : public ChannelBuild {
public:
    // The base class has already set up the ad manager for the channel when the panels are
    // created.
    explicit ChannelScene(KVXType::Channel channel) : ChannelBuild(channel) {
        panels = KVXLegalPanels::Create(*scene.CreateNode("Canvas"));
    }
    // Makes a button the way authored content would bring it in: the fields are filled while the
    // node is inactive, then the node is activated and one frame runs so that the button can
    // settle before the test looks at it.
    KVXBtn* Button(KVXType::Channel channel, BtnType type, const std::string& key = "",
                   const std::string& callBack = "") {
        Node* node = scene.CreateNode("KVXBtn");
        node->SetActive(false);
        auto* button = node->AddComponent<KVXBtn>();
        button->channel = channel;
        button->btnType = type;
        button->key = key;
        button->callBack = callBack;
        // A button of another channel takes this value as its visibility, so it ends up hidden. A
        // button of the build's own channel is shown all the same.
        button->isActive = false;
        node->SetActive(true);
        scene.Tick(0.02f);
        return button;
    }

    KVXLegalPanels* panels = nullptr;
};

TEST(ChannelLegalPanels, ShowTheBuildChannelsConfigurationOnceMadeAndReused) {
    struct Case {
        KVXType::Channel channel;
        std::size_t config;
    };
    // The index is the channel's place in both the privacy and the age list of the legal links.
    for (const Case& c : std::vector<Case>{{KVXType::Channel::HUAWEI, 0},
                                           {KVXType::Channel::XIAOMI, 1},
                                           {KVXType::Channel::VIVO, 2},
                                           {KVXType::Channel::OPPO, 3}}) {
        SCOPED_TRACE(std::string(ToString(c.channel)));
        ChannelScene s(c.channel);
        // The first opening goes through the message name and the second through the direct call.
        // Both must reach the same panel.
        KVXTools::SendMessage("ShowPrivacyPolicy");
        KVXPrivacyPolicy* privacy = s.panels->PrivacyPolicy();
        ASSERT_NE(privacy, nullptr);
        EXPECT_EQ(privacy->config->channel, s.links.panels.privacyPolicy[c.config].channel);
        EXPECT_EQ(privacy->content->text, s.links.panels.privacyPolicy[c.config].content);
        EXPECT_NE(privacy->maskView, nullptr);
        EXPECT_TRUE(privacy->IsShown());
        privacy->ClosePanel();
        EXPECT_FALSE(privacy->IsShown());
        KVXTools::ShowPrivacyPolicy();
        // The same pointer as before closing: the panel is hidden and shown again, not built a
        // second time.
        EXPECT_EQ(s.panels->PrivacyPolicy(), privacy);
        EXPECT_TRUE(privacy->IsShown());
        KVXTools::SendMessage("ShowAgeAppropriateTips");
        ASSERT_NE(s.panels->AgeAppropriateTips(), nullptr);
        EXPECT_EQ(s.panels->AgeAppropriateTips()->config->channel, c.channel);
        EXPECT_EQ(s.panels->AgeAppropriateTips()->content->text,
                  s.links.panels.ageAppropriate[c.config].content);
    }
}

TEST(ChannelLegalPanels, AChannelWithoutPanelsShowsNone) {
    // This channel has no panel configuration, so the request to show one creates nothing.
    ChannelScene s(KVXType::Channel::TOPON);
    KVXTools::ShowPrivacyPolicy();
    EXPECT_EQ(s.panels->PrivacyPolicy(), nullptr);
}

TEST(ChannelButtons, OfAnotherChannelOnlyTakeTheirVisibility) {
    ChannelScene s(KVXType::Channel::OPPO);
    KVXBtn* other = s.Button(KVXType::Channel::VIVO, BtnType::PRIVACY);
    EXPECT_FALSE(other->GetNode().ActiveSelf());
    // Without a Button component there is nothing on the node to tap.
    EXPECT_EQ(other->GetNode().GetComponent<Button>(), nullptr);
    KVXBtn* own = s.Button(KVXType::Channel::OPPO, BtnType::PRIVACY);
    EXPECT_TRUE(own->GetNode().ActiveSelf());
    ASSERT_NE(own->GetNode().GetComponent<Button>(), nullptr);
    // Invoking the click event stands for a tap on the screen button.
    own->GetNode().GetComponent<Button>()->onClick.Invoke();
    ASSERT_NE(s.panels->PrivacyPolicy(), nullptr);
    EXPECT_TRUE(s.panels->PrivacyPolicy()->IsShown());
}

TEST(ChannelButtons, AnAdvertButtonRequestsItsFollowUpWhenTheAdvertsCallbackRuns) {
    ChannelScene s(KVXType::Channel::NONE);
    KVXBtn* click = s.Button(KVXType::Channel::NONE, BtnType::AD_CLICK_EVENT, "video", "nat2");
    EXPECT_TRUE(s.requests.empty());
    click->Click();
    // Both requests are there as soon as Click returns, with no frame in between: the advert's
    // callback has already run and asked for the second key.
    EXPECT_EQ(s.requests, (std::vector<std::string>{"video", "nat2"}));
    s.requests.clear();
    // This type asks for its advert without a click, and the empty callback adds no follow-up
    // request.
    s.Button(KVXType::Channel::NONE, BtnType::ACCOMPANYING, "nat", "");
    EXPECT_EQ(s.requests, (std::vector<std::string>{"nat"}));
}

}  // namespace
}  // namespace eh::test

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace eh::test {
namespace {

TEST(ChannelButtons, AButtonInTheWorldOpensItsPanelWhenTheTapHitsItsOwnCollider) {
    ChannelScene s(KVXType::Channel::OPPO);
    PhysicsWorld physics(s.scene);
    Node* cameraNode = s.scene.CreateNode("MainCamera");
    cameraNode->SetLocalPosition({0.0f, 0.0f, -10.0f});  // looking down +z at the buttons
    cameraNode->AddComponent<Camera>()->isMain = true;
    // Places a button that is tapped through its collider in the world. As above, the node is
    // activated only after the collider and all fields are in place.
    auto place = [&](const char* name, float x) {
        Node* node = s.scene.CreateNode(name);
        node->SetActive(false);
        node->SetLocalPosition({x, 0.0f, 0.0f});
        Collider::AddBox(*node, glm::vec3(2.0f), false);
        auto* button = node->AddComponent<KVXBtn>();
        button->channel = KVXType::Channel::OPPO;
        button->btnType = BtnType::AGE;
        button->useType = UseType::COLLISION;
        node->SetActive(true);
        return button;
    };
    KVXBtn* centre = place("Centre", 0.0f);
    KVXBtn* aside = place("Aside", 30.0f);
    s.scene.Tick(0.02f);
    // The ray through the middle of the screen runs along x = 0, so it meets the box at the origin
    // and passes far from the one at x = 30.
    const glm::vec2 middle(static_cast<float>(Screen::width) * 0.5f,
                           static_cast<float>(Screen::height) * 0.5f);
    // Each button receives the same press and has to decide for itself whether the ray hit its own
    // collider, so this one must open nothing.
    aside->PointerPressed(middle);  // the ray hits the other button
    EXPECT_EQ(s.panels->AgeAppropriateTips(), nullptr);
    centre->PointerPressed(middle);
    ASSERT_NE(s.panels->AgeAppropriateTips(), nullptr);
    EXPECT_TRUE(s.panels->AgeAppropriateTips()->IsShown());
}

TEST(ChannelLegalPanels, FitTheScreenWhicheverWayItIsHeld) {
    struct Case {
        const char* name;
        glm::vec2 panel;
        glm::vec2 canvas;
        float scale;
    };
    // On a wide screen the panel is brought to 0.85 of the height: 0.85 * 1080 = 918, so a height
    // of 500 is scaled up and one of 1100 down. On a tall screen the width is raised to at least
    // 0.8 * 1080 = 864. A width of 900 is already past that and keeps its scale, while 1200 is
    // reduced to 1080, a scale of 0.9.
    for (const Case& c : std::vector<Case>{
             {"wide screen, low panel raised to 0.85 of the height",
              {900, 500},
              {1920, 1080},
              918.0f / 500.0f},
             {"wide screen, tall panel brought down inside it", {900, 1100}, {1920, 1080}, 918.0f / 1100.0f},
             {"tall screen, narrow panel raised to 0.8 of the width",
              {600, 800},
              {1080, 1920},
              864.0f / 600.0f},
             {"tall screen, panel wider than 0.8 kept", {900, 1100}, {1080, 1920}, 1.0f},
             {"tall screen, panel wider than the screen brought inside", {1200, 900}, {1080, 1920}, 0.9f},
         }) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(KVXPanel::FitScale(c.panel, c.canvas), c.scale, 1e-4f);
    }
}

TEST(ChannelLegalPanels, ShownOnAWideScreenKeepItsCloseButtonOnTheScreen) {
    // The screen size is global, so it is put back at the end for the tests that follow.
    const int width = Screen::width, height = Screen::height;
    Screen::width = 1280;
    Screen::height = 720;
    ChannelScene s(KVXType::Channel::OPPO);
    // The canvas matches by height, so 720 pixels count as 1080 units. The reference has the same
    // aspect as the screen, which makes the canvas 1920 by 1080 units.
    auto* canvas = s.panels->GetNode().Parent()->AddComponent<Canvas>();
    canvas->referenceResolution = {1920.0f, 1080.0f};
    canvas->matchWidthOrHeight = 1.0f;
    KVXTools::SendMessage("ShowAgeAppropriateTips");
    KVXPanel* panel = s.panels->AgeAppropriateTips();
    ASSERT_NE(panel, nullptr);
    // The height is in canvas units after scaling, so it is compared with a share of 1080 and not
    // of 720. The extra half unit allows for rounding.
    const float shownHeight = panel->config->panelSize.y * panel->panel->LocalScale().y;
    EXPECT_LE(shownHeight, 1080.0f * KVXPanel::kLandscapeHeight + 0.5f);
    Screen::width = width;
    Screen::height = height;
}

}  // namespace
}  // namespace eh::test
