/*
 * Runs a star rating dialog whose answer goes to PlayerStorage. Create builds the widgets and
 * leaves them hidden; Show resets the choice, a star click records it and unlocks the send button,
 * and sending or closing reports a number through TryRateUS before hiding. The component sits on a
 * holder node while only the child container is switched on and off, so the holder's own active
 * state does not change with the pop-up. The back key takes the same path as the close button.
 */
#include "game/ui/RatePopupController.h"

#include "engine/device/DeviceServices.h"
#include "engine/device/Log.h"
#include "engine/runtime/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/GameData.h"
#include "game/core/AssetWiring.h"
#include "game/core/SoundManagerEvents.h"
#include "game/save/PlayerStorage.h"
#include "game/ui/TextButton.h"
#include "game/ui/UiWidgets.h"

namespace eh {

namespace {
constexpr int kStarCount = 5;
constexpr float kStarSide = 130.0f;

void PlayClick() {
    SoundManagerEvents::PlaySomeSoundOnce.Raise(SoundType::ButtonClick);
}
}  // namespace

RatePopupController* RatePopupController::Create(Node& parent, const SharedAssets& assets) {
    Node* holder = MakeStretchedWidget(parent, "RatePopup");
    auto* panel = AddWired<RatePopupController>(*holder, assets);
    if (assets.gameData) panel->storePageUrl = assets.gameData->storePage.url;
    Node* root = MakeStretchedWidget(*holder, "RatePopupContainer");
    panel->panelContainer = root;
    AddPanelImage(*root, Color(0.0f, 0.0f, 0.0f, 0.55f), 0.0f);

    Node* window = MakeWidget(*root, "RateWindow", {0.5f, 0.5f}, {0.0f, 0.0f}, {900.0f, 620.0f});
    AddPanelImage(*window, Color(0.1f, 0.11f, 0.16f, 0.97f), 40.0f);
    Node* title = MakeWidget(*window, "Title", {0.5f, 1.0f}, {-30.0f, -50.0f}, {560.0f, 160.0f});
    Text* titleText = AddLabel(*title, 60.0f, Color(1.0f, 0.9f, 0.6f, 1.0f));
    titleText->wrap = true;
    SetText(*titleText, "喜欢这个游戏吗？\n请给我们评分！");  // "do you like the game? rate us!"

    Node* row = MakeWidget(*window, "Stars", {0.5f, 0.5f}, {0.0f, 0.0f},
                           {kStarCount * (kStarSide + 16.0f), kStarSide});
    for (int k = 1; k <= kStarCount; ++k) {
        // Centres the row on the third star: with a side of 130 and a gap of 16 the step is 146,
        // so star 1 lands at -292, star 3 at 0 and star 5 at 292. The 3.0f is the middle of five
        // and has to change together with kStarCount.
        const float x = (static_cast<float>(k) - 3.0f) * (kStarSide + 16.0f);
        // The click handler captures k by value, so each button keeps its own number from 1 to 5
        // after the loop has moved on.
        const TextButton star = TextButton::Make(*row, "RateStar" + std::to_string(k), {0.5f, 0.5f},
                                                 {x, 0.0f}, {kStarSide, kStarSide}, panel->baseColor, "★",
                                                 88.0f, [panel, k] { panel->OnStarClick(k); });
        panel->stars.push_back(star.node);
        panel->starImages.push_back(star.node->GetComponent<Image>());
    }
    const TextButton good =
        TextButton::Make(*window, "RateGoodButton", {0.5f, 0.0f}, {0.0f, 70.0f}, {460.0f, 130.0f},
                         Color(0.3f, 0.72f, 0.35f, 1.0f), "评分", 60.0f, [panel] { panel->OnGoodClick(); });
    panel->goodButton = good.button;
    panel->closeButton =
        TextButton::MakeClose(*window, "RateCloseButton", [panel] { panel->OnCloseClick(); }).node;
    panel->Init();
    BackKeyActions::Register(panel);
    root->SetActive(false);
    return panel;
}

void RatePopupController::Awake() {
    Init();
}

bool RatePopupController::IsShown() const {
    return panelContainer && panelContainer->ActiveSelf();
}

// Clears what an earlier showing left behind. The count starts at five although no star is lit,
// and the disabled send button is what keeps that starting value from being sent before a star is
// picked.
void RatePopupController::Show() {
    if (panelContainer) panelContainer->SetActive(true);
    for (Image* image : starImages)
        if (image) image->color = baseColor;
    if (goodButton) goodButton->interactable = false;
    currentrateStars = kStarCount;
}

void RatePopupController::Hide() {
    if (panelContainer) panelContainer->SetActive(false);
}

void RatePopupController::OnStarClick(int count) {
    PlayClick();
    // The index is zero-based and count is one-based, so a click on star 3 lights indexes 0, 1 and
    // 2 and returns 3 and 4 to the base colour. Picking a lower star later therefore dims the ones
    // above it.
    for (std::size_t i = 0; i < starImages.size(); ++i)
        if (starImages[i]) starImages[i]->color = static_cast<int>(i) < count ? selectedColor : baseColor;
    if (goodButton) goodButton->interactable = true;
    currentrateStars = count;
}

void RatePopupController::OnGoodClick() {
    if (goodButton && !goodButton->interactable) return;
    if (playerStorageSO) playerStorageSO->TryRateUS(currentrateStars);
    PlayClick();
    // The && tries the link only for a full five stars. If opening fails, a warning is logged and
    // the pop-up still closes, with the rating already reported.
    if (currentrateStars == kStarCount && !DeviceServices::Current().OpenUrl(storePageUrl))
        Log::Warning("the store page " + storePageUrl + " could not be opened");
    Hide();
}

void RatePopupController::OnCloseClick() {
    // Zero stands for closing without a rating; the star buttons give 1 to 5, so the two cannot be
    // confused.
    if (playerStorageSO) playerStorageSO->TryRateUS(0);
    PlayClick();
    Hide();
}

bool RatePopupController::OnBackKey() {
    // Returning false while hidden tells the caller that the press was not used here.
    if (!IsShown()) return false;
    OnCloseClick();
    return true;
}

}  // namespace eh
