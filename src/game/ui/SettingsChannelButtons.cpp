#include "game/ui/SettingsChannelButtons.h"

#include "engine/runtime/Node.h"
#include "game/ads/KVXBtn.h"
#include "game/core/SoundManagerEvents.h"
#include "game/ui/TextButton.h"
#include "game/ui/UiWidgets.h"

namespace eh {

namespace {

constexpr float kColumnWidth = 190.0f;
constexpr float kColumnHeight = 480.0f;  // as tall as the settings panel
constexpr float kGap = 12.0f;
constexpr glm::vec2 kButtonSize = {170.0f, 130.0f};

struct Placement {
    const char* name;
    KVXType::Channel channel;
    BtnType type;
    float y;
    const char* label;
    const char* key;
    const char* callBack;
};

// The legal panels exist for these four channels; their buttons share a place, since a build shows
// one channel's. The recommended advert is a native interstitial followed by a native patch.
constexpr Placement kPlacements[] = {
    {"AgeButtonHuawei", KVXType::Channel::HUAWEI, BtnType::AGE, -20.0f, "适龄提示", "", ""},
    {"PrivacyButtonHuawei", KVXType::Channel::HUAWEI, BtnType::PRIVACY, -175.0f, "隐私政策", "", ""},
    {"AgeButtonXiaomi", KVXType::Channel::XIAOMI, BtnType::AGE, -20.0f, "适龄提示", "", ""},
    {"PrivacyButtonXiaomi", KVXType::Channel::XIAOMI, BtnType::PRIVACY, -175.0f, "隐私政策", "", ""},
    {"AgeButtonVivo", KVXType::Channel::VIVO, BtnType::AGE, -20.0f, "适龄提示", "", ""},
    {"PrivacyButtonVivo", KVXType::Channel::VIVO, BtnType::PRIVACY, -175.0f, "隐私政策", "", ""},
    {"AgeButtonOppo", KVXType::Channel::OPPO, BtnType::AGE, -20.0f, "适龄提示", "", ""},
    {"PrivacyButtonOppo", KVXType::Channel::OPPO, BtnType::PRIVACY, -175.0f, "隐私政策", "", ""},
    {"RecommendedAdButton", KVXType::Channel::NONE, BtnType::AD_CLICK_EVENT, -330.0f, "精彩推荐", "nat",
     "pat"},
};

void PlayClick() {
    SoundManagerEvents::PlaySomeSoundOnce.Raise(SoundType::ButtonClick);
}

}  // namespace

SettingsChannelButtons SettingsChannelButtons::Create(Node& settingsPanel) {
    SettingsChannelButtons made;
    // Right of the panel, sliding in and out with it; without a background of its own, so that a
    // build whose channel has no legal panels shows only the buttons it has.
    made.column = MakeWidget(settingsPanel, "SettingsChannelButtons", {1.0f, 1.0f},
                             {kColumnWidth + kGap, 0.0f}, {kColumnWidth, kColumnHeight});
    for (const Placement& placement : kPlacements) {
        const TextButton button =
            TextButton::Make(*made.column, placement.name, {0.5f, 1.0f}, {0.0f, placement.y}, kButtonSize,
                             Color(0.1f, 0.11f, 0.16f, 0.95f), placement.label, 34.0f, PlayClick);
        auto* channelButton = button.node->AddComponent<KVXBtn>();
        channelButton->channel = placement.channel;
        channelButton->isActive = placement.channel == KVXType::Channel::NONE;
        channelButton->btnType = placement.type;
        channelButton->useType = UseType::UGUI;
        channelButton->key = placement.key;
        channelButton->callBack = placement.callBack;
        made.buttons.push_back(channelButton);
    }
    return made;
}

}  // namespace eh
