/*
 * Checks which channel buttons the settings panel shows in each build and what a tap on them does.
 * The buttons are created beside the legal panels in one scene, so a tap can be followed to the
 * panel it opens or to the advert requests recorded by the base class.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/device/Log.h"
#include "engine/runtime/Node.h"
#include "engine/runtime/Scene.h"
#include "engine/runtime/Time.h"
#include "engine/storage/DataNode.h"
#include "engine/ui/Button.h"
#include "game/ads/AdManager.h"
#include "game/ads/AdPlacements.h"
#include "game/ads/KVXBtn.h"
#include "game/ads/LegalLinks.h"
#include "game/ui/KVXLegalPanels.h"
#include "game/ui/KVXPanel.h"
#include "game/ui/SettingsChannelButtons.h"

#include "ChannelBuild.h"

namespace eh::test {
namespace {

// The settings panel's channel buttons in a build of one channel, with its legal panels and every
// advert request made.
class SettingsOfChannel : public ChannelBuild {
public:
    // The legal panels are created before the buttons, and one frame runs so that each button has
    // settled its visibility before a test reads it.
    explicit SettingsOfChannel(KVXType::Channel channel) : ChannelBuild(channel) {
        Node* canvas = scene.CreateNode("Canvas");
        panels = KVXLegalPanels::Create(*canvas);
        buttons = SettingsChannelButtons::Create(*canvas->CreateChild("SettingsPanel"));
        scene.Tick(0.02f);
    }
    // Collects the names of the active buttons in a set, so the comparison does not depend on
    // their order.
    std::set<std::string> Shown() const {
        std::set<std::string> names;
        for (const KVXBtn* button : buttons.buttons)
            if (button->GetNode().ActiveSelf()) names.insert(button->GetNode().name);
        return names;
    }
    // Finds a button by its node name and invokes its click event. Visibility is not looked at,
    // but a button hidden for belonging to another channel has no Button component and fails the
    // assert.
    void Tap(const std::string& name) {
        for (KVXBtn* button : buttons.buttons)
            if (button->GetNode().name == name) {
                Button* screenButton = button->GetNode().GetComponent<Button>();
                ASSERT_NE(screenButton, nullptr) << name;
                screenButton->onClick.Invoke();
                return;
            }
        // Reached only when no name matched, so a misspelt name fails the test instead of tapping
        // nothing.
        ADD_FAILURE() << "no button " << name;
    }

    KVXLegalPanels* panels = nullptr;
    SettingsChannelButtons buttons;
};

// A build shows its own channel's legal buttons and hides the other channels' ones (they only take
// their visibility); the recommended advert is there in every build.
TEST(SettingsChannelButtons, ABuildShowsItsOwnChannelsLegalButtonsAndTheAdvertButton) {
    struct Case {
        KVXType::Channel channel;
        std::set<std::string> shown;
    };
    // The first two builds have no legal buttons of their own, which leaves only the advert
    // button.
    const std::vector<Case> cases = {
        {KVXType::Channel::NONE, {"RecommendedAdButton"}},
        {KVXType::Channel::TOPON, {"RecommendedAdButton"}},
        {KVXType::Channel::OPPO, {"AgeButtonOppo", "PrivacyButtonOppo", "RecommendedAdButton"}},
        {KVXType::Channel::VIVO, {"AgeButtonVivo", "PrivacyButtonVivo", "RecommendedAdButton"}},
        {KVXType::Channel::XIAOMI, {"AgeButtonXiaomi", "PrivacyButtonXiaomi", "RecommendedAdButton"}},
        {KVXType::Channel::HUAWEI, {"AgeButtonHuawei", "PrivacyButtonHuawei", "RecommendedAdButton"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(ToString(c.channel)));
        // A new build for each case, since the channel is fixed when it is constructed.
        SettingsOfChannel settings(c.channel);
        EXPECT_EQ(settings.Shown(), c.shown);
    }
}

TEST(SettingsChannelButtons, TheLegalButtonsOpenTheirChannelsPanels) {
    SettingsOfChannel settings(KVXType::Channel::VIVO);
    settings.Tap("PrivacyButtonVivo");
    ASSERT_NE(settings.panels->PrivacyPolicy(), nullptr);
    EXPECT_TRUE(settings.panels->PrivacyPolicy()->IsShown());
    EXPECT_EQ(settings.panels->PrivacyPolicy()->config->channel, KVXType::Channel::VIVO);
    // Opening one panel must not create the other, which appears only after its own button is
    // tapped.
    EXPECT_EQ(settings.panels->AgeAppropriateTips(), nullptr);
    settings.Tap("AgeButtonVivo");
    ASSERT_NE(settings.panels->AgeAppropriateTips(), nullptr);
    EXPECT_TRUE(settings.panels->AgeAppropriateTips()->IsShown());
    // Neither legal button may ask for an advert.
    EXPECT_TRUE(settings.requests.empty());
}

// Without a channel the advert's callback runs at once, so the tap asks for the follow-up too.
TEST(SettingsChannelButtons, TheAdvertButtonAsksForItsAdvertAndThenItsFollowUp) {
    SettingsOfChannel settings(KVXType::Channel::NONE);
    // Creating the button and running a frame requests nothing, so both keys below come from the
    // tap.
    EXPECT_TRUE(settings.requests.empty());
    settings.Tap("RecommendedAdButton");
    // The order matters: the advert's own key comes first and its follow-up second.
    EXPECT_EQ(settings.requests, (std::vector<std::string>{"nat", "pat"}));
}

}  // namespace
}  // namespace eh::test
