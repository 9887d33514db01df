/*
 * Mirrors the desktop advertising SDK's current advert on a full-screen panel. Create builds the
 * widgets once and leaves them hidden; after that LateUpdate compares the panel with the SDK every
 * frame, shows or hides it and rewrites the title and countdown. The close button only passes the
 * request to the SDK, so the SDK alone decides whether an advert is up.
 */
#include "game/ui/AdvertOverlay.h"

#include <cmath>
#include <string>

#include "engine/runtime/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ads/DesktopChannelSdk.h"
#include "game/ui/UiWidgets.h"

namespace eh {

namespace {

std::string TitleOf(DesktopChannelSdk::Kind kind) {
    switch (kind) {
        case DesktopChannelSdk::Kind::RewardVideo:
            return "广告 Rewarded video";
        case DesktopChannelSdk::Kind::Interstitial:
            return "广告 Advertisement";
        case DesktopChannelSdk::Kind::NativeInterstitial:
            return "广告 Sponsored";
    }
    return "广告";
}

std::string CountdownOf(const DesktopChannelSdk::Showing& showing) {
    // Rounded up, so 4.2 s left reads as 5 and 0 appears only once no time is left.
    const int seconds = static_cast<int>(std::ceil(showing.SecondsLeft()));
    if (showing.kind == DesktopChannelSdk::Kind::RewardVideo) {
        // Completion is asked before the seconds are used, so an earned reward is announced
        // whatever the countdown says.
        if (showing.completed) return "Reward earned - close the advert";
        return "Reward in " + std::to_string(seconds) + " s (closing now forfeits it)";
    }
    return seconds > 0 ? std::to_string(seconds) + " s" : "You may close the advert";
}

}  // namespace

AdvertOverlay* AdvertOverlay::Create(Node& parent, const SharedAssets&) {
    Node* holder = MakeStretchedWidget(parent, "AdvertOverlay");
    // The component sits on the holder while only the inner panel is switched, so hiding the
    // advert doesn't deactivate the node that has to bring it back.
    auto* overlay = holder->AddComponent<AdvertOverlay>();
    Node* root = MakeStretchedWidget(*holder, "AdvertOverlayPanel");
    AddPanelImage(*root, Color(0.0f, 0.0f, 0.0f, 0.93f), 0.0f);
    overlay->panelContainer = root;

    Node* title = MakeWidget(*root, "Title", {0.5f, 1.0f}, {0.0f, -120.0f}, {900.0f, 110.0f});
    overlay->titleText = AddLabel(*title, 64.0f, Color(1.0f, 0.85f, 0.45f, 1.0f));
    // The advert itself: a placeholder picture with the product's name.
    Node* picture = MakeWidget(*root, "AdvertPicture", {0.5f, 0.5f}, {0.0f, 40.0f}, {760.0f, 520.0f});
    AddPanelImage(*picture, Color(0.85f, 0.35f, 0.2f, 1.0f), 30.0f);
    Node* product = MakeStretchedWidget(*picture, "Product", 40.0f);
    SetText(*AddLabel(*product, 72.0f), "Ember Tea\n暖心茶");
    Node* countdown = MakeWidget(*root, "Countdown", {0.5f, 0.0f}, {0.0f, 220.0f}, {1000.0f, 90.0f});
    overlay->countdownText = AddLabel(*countdown, 48.0f);

    Node* close = MakeWidget(*root, "AdvertCloseButton", {1.0f, 1.0f}, {-90.0f, -90.0f}, {120.0f, 120.0f});
    AddPanelImage(*close, Color(0.75f, 0.2f, 0.2f, 1.0f), 60.0f);
    close->AddComponent<Button>()->onClick.AddListener([overlay] { overlay->OnCloseClick(); });
    SetText(*AddLabel(*MakeStretchedWidget(*close, "Label"), 70.0f), "×");
    overlay->closeButton = close;
    root->SetActive(false);
    return overlay;
}

// Leaves the panel alone: it goes away in LateUpdate once the SDK has no current advert.
void AdvertOverlay::OnCloseClick() {
    if (DesktopChannelSdk::Instance) DesktopChannelSdk::Instance->CloseAdvert();
}

void AdvertOverlay::LateUpdate() {
    const DesktopChannelSdk* sdk = DesktopChannelSdk::Instance;
    const bool showing = sdk && sdk->Current().has_value();
    // SetActive is called only when the state differs, not on every frame.
    if (panelContainer && panelContainer->ActiveSelf() != showing) panelContainer->SetActive(showing);
    // Past this point the SDK exists and has a current advert, which the two dereferences below
    // rely on.
    if (!showing) return;
    if (titleText) SetText(*titleText, TitleOf(sdk->Current()->kind));
    if (countdownText) SetText(*countdownText, CountdownOf(*sdk->Current()));
}

}  // namespace eh
