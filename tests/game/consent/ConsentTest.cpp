/*
 * Checks consent from the first start to the legal pages. One case runs a whole headless game,
 * accepts the terms and restarts it to see that the acceptance was stored. The others open the
 * legal pages through a recording device and feed inline JSON to the legal links, expecting a data
 * error at the right path.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/device/DeviceServices.h"
#include "engine/runtime/Node.h"
#include "engine/runtime/Scene.h"
#include "engine/storage/DataNode.h"
#include "game/ads/KVXTools.h"
#include "game/ads/LegalLinks.h"
#include "game/core/UIControllerEvents.h"
#include "game/save/PlayerData.h"
#include "game/save/PlayerStorage.h"
#include "support/HeadlessGame.h"

namespace eh::test {
namespace {

// Every panel the game asks to show alone, in order.
struct PanelJournal {
    // The event is static and the handler captures this, so the destructor has to remove it.
    PanelJournal() {
        UIControllerEvents::ShowUIPanelAloneAction.Add(
            this, [this](UIPanelType type) { panels.push_back(std::string(ToString(type))); });
    }
    ~PanelJournal() { UIControllerEvents::ShowUIPanelAloneAction.Remove(this); }
    bool Saw(const char* panel) const {
        return std::find(panels.begin(), panels.end(), panel) != panels.end();
    }
    std::vector<std::string> panels;
};

TEST(Consent, TheTermsPanelShowsOnTheFirstStartOnlyAndTheAcceptanceIsKept) {
    // Made before the game, so that panels shown during its start are recorded too.
    PanelJournal journal;
    HeadlessGame game(1, "consent");
    // The frame limit turns a start that never reaches play into a failed assert instead of an
    // endless loop.
    for (int i = 0; i < 2000 && !game.InPlay(); ++i)
        game.Frame();
    ASSERT_TRUE(game.InPlay());
    // The rest of the case has meaning only while the storage asks for the terms to be shown.
    ASSERT_TRUE(game.App().Storage().NeedShowTerms);
    EXPECT_TRUE(journal.Saw("GDPR"));
    // Showing the panel is not acceptance: the flag is still false here and turns true during the
    // play that follows.
    EXPECT_FALSE(game.App().Storage().concretePlayerData->IsGDPRUsed);
    game.Play(0.6f);
    EXPECT_TRUE(game.App().Storage().concretePlayerData->IsGDPRUsed);
    EXPECT_EQ(journal.panels.back(), "Game");

    // Only the panels shown after the restart may count below.
    journal.panels.clear();
    game.Restart();
    for (int i = 0; i < 2000 && !game.InPlay(); ++i)
        game.Frame();
    ASSERT_TRUE(game.InPlay());
    // The flag is true before any further play, so it comes from the save and not from a second
    // acceptance.
    EXPECT_TRUE(game.App().Storage().concretePlayerData->IsGDPRUsed);
    EXPECT_FALSE(journal.Saw("GDPR"));
    EXPECT_TRUE(journal.Saw("Game"));
}

// Remembers the addresses it is asked to open.
class RecordingDevice : public DeviceServices {
public:
    void Vibrate(int) override {}
    std::string ApplicationVersion() const override { return "0"; }
    std::string SystemLanguage() const override { return "English"; }
    bool OpenUrl(const std::string& url) override {
        opened.push_back(url);
        // Reports success, so a false result in the test below can only come from the check of the
        // address.
        return true;
    }
    std::vector<std::string> opened;
};

TEST(Consent, TheLegalPagesOpenThroughTheDevice) {
    RecordingDevice device;
    DeviceServices::SetCurrent(&device);
    Scene scene;
    auto* tools = scene.CreateNode("tools")->AddComponent<KVXTools>();
    tools->links = {"https://example.com/privacy", "http://example.com/terms"};
    EXPECT_TRUE(KVXTools::OpenPrivacyPolicyPage());
    EXPECT_TRUE(KVXTools::OpenTermsOfServicePage());
    // An address of another scheme is refused before it reaches the device, so the list below
    // still holds just the first two.
    tools->links.privacyPolicy = "file:///etc/passwd";
    EXPECT_FALSE(KVXTools::OpenPrivacyPolicyPage());
    EXPECT_EQ(device.opened,
              (std::vector<std::string>{"https://example.com/privacy", "http://example.com/terms"}));
    // The node was created as "tools", so the component has renamed it.
    EXPECT_EQ(tools->GetNode().name, "KVXTools");
    // The device is a local object and must not stay registered after the test ends.
    DeviceServices::SetCurrent(nullptr);
}

TEST(Consent, LegalAddressesMustBeWebAddresses) {
    struct Case {
        const char* json;
        const char* path;
    };
    // The cases cover a wrong scheme in either field, a space inside the address, and an absent
    // field, which is reported at the root with an empty path.
    for (const Case& c : std::vector<Case>{
             {R"({"privacyPolicy": "mailto:a@b.c", "termsOfService": "https://a.b"})", "/privacyPolicy"},
             {R"({"privacyPolicy": "https://a.b", "termsOfService": "javascript:void"})", "/termsOfService"},
             {R"({"privacyPolicy": "https://a b", "termsOfService": "https://a.b"})", "/privacyPolicy"},
             {R"({"privacyPolicy": "https://a.b"})", ""},
         }) {
        SCOPED_TRACE(c.json);
        try {
            LegalLinks::FromData(DataNode::Parse(c.json, "legal.json"));
            ADD_FAILURE() << "accepted";
        } catch (const DataError& e) {
            EXPECT_EQ(e.Path(), c.path);
        }
    }
    const LegalLinks links =
        LegalLinks::FromData(DataNode::LoadFile(std::string(EH_DATA_DIR) + "/config/legal.json"));
    EXPECT_TRUE(LegalLinks::IsWebAddress(links.privacyPolicy));
}

}  // namespace
}  // namespace eh::test

namespace eh::test {
namespace {

TEST(Consent, LegalPanelsAreGivenForEachChannelInTheirOrder) {
    // Both addresses are valid, so the only fault in each document is in its panel list.
    const std::string links = R"("privacyPolicy": "https://a.b", "termsOfService": "https://a.b")";
    const std::string panel = R"({"channel": "CH", "content": "text"})";
    // Builds a JSON array with one panel for each name by replacing CH in a copy of the template.
    // The search is case-sensitive, so it skips the key "channel" and finds the value. An OPPO
    // entry becomes {"channel": "OPPO", "content": "text"}.
    auto list = [&](std::vector<std::string> channels) {
        std::string text = "[";
        for (std::size_t i = 0; i < channels.size(); ++i)
            text += (i ? "," : "") + std::string(panel).replace(panel.find("CH"), 2, channels[i]);
        return text + "]";
    };
    struct Case {
        std::string panels;
        const char* path;
    };
    // A list of three is refused as a whole. With four entries the error points at the first one
    // out of place: index 0 when the first two are swapped, index 3 for an unknown last name.
    for (const Case& c : std::vector<Case>{
             {list({"HUAWEI", "XIAOMI", "VIVO"}), "/privacyPolicyPanels"},
             {list({"XIAOMI", "HUAWEI", "VIVO", "OPPO"}), "/privacyPolicyPanels/0/channel"},
             {list({"HUAWEI", "XIAOMI", "VIVO", "OPPA"}), "/privacyPolicyPanels/3/channel"},
         }) {
        SCOPED_TRACE(c.panels);
        try {
            LegalLinks::FromData(
                DataNode::Parse("{" + links + R"(, "privacyPolicyPanels": )" + c.panels + "}", "legal.json"));
            ADD_FAILURE() << "accepted";
        } catch (const DataError& e) {
            EXPECT_EQ(e.Path(), c.path);
        }
    }
}

}  // namespace
}  // namespace eh::test
