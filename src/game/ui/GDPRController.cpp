/*
 * Asks the player to accept the terms before the game panel opens, and accepts by itself after a
 * set time on screen. Create builds the window hidden with two link buttons and an accept button,
 * and WriteTexts fills their labels. A tap on accept and the timeout in Update both end in
 * OnAcceptClick, which records and saves the consent, requests the game panel and hides this one.
 */
#include "game/ui/GDPRController.h"

#include "engine/runtime/Node.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ads/KVXTools.h"
#include "game/core/AssetWiring.h"
#include "game/core/SoundManagerEvents.h"
#include "game/core/UIControllerEvents.h"
#include "game/save/PlayerData.h"
#include "game/save/PlayerStorage.h"
#include "game/ui/UiWidgets.h"

namespace eh {

namespace {

// Hands the new label back through the reference parameter, so each caller's text field is set
// here and WriteTexts can fill it later. The label starts without text.
Node* MakeButton(Node& parent, const std::string& name, glm::vec2 position, glm::vec2 size,
                 const Color& color, Text*& label, std::function<void()> onClick) {
    Node* button = MakeWidget(parent, name, {0.5f, 0.5f}, position, size);
    AddPanelImage(*button, color, 36.0f);
    button->AddComponent<Button>()->onClick.AddListener(std::move(onClick));
    Node* labelNode = MakeStretchedWidget(*button, "Label");
    label = AddLabel(*labelNode, 50.0f);
    return button;
}

}  // namespace

GDPRController* GDPRController::Create(Node& parent, const SharedAssets& assets) {
    Node* holder = MakeStretchedWidget(parent, "GDPR");
    auto* panel = AddWired<GDPRController>(*holder, assets);
    Node* root = MakeStretchedWidget(*holder, "GDPRPanel");
    AddPanelImage(*root, Color(0.05f, 0.06f, 0.09f, 0.97f), 0.0f);
    panel->panelContainer = root;

    Node* window = MakeWidget(*root, "GDPRWindow", {0.5f, 0.5f}, {0.0f, 0.0f}, {900.0f, 1000.0f});
    AddPanelImage(*window, Color(0.13f, 0.15f, 0.21f, 1.0f), 40.0f);
    Node* header = MakeWidget(*window, "Header", {0.5f, 1.0f}, {0.0f, -110.0f}, {820.0f, 110.0f});
    panel->headerText = AddLabel(*header, 64.0f, Color(1.0f, 0.85f, 0.45f, 1.0f));
    Node* info = MakeWidget(*window, "Info", {0.5f, 1.0f}, {0.0f, -300.0f}, {780.0f, 200.0f});
    panel->infoText = AddLabel(*info, 46.0f);
    panel->infoText->wrap = true;

    const Color link(0.22f, 0.42f, 0.78f, 1.0f);
    panel->termsButton = MakeButton(*window, "GDPRTermsButton", {0.0f, -60.0f}, {640.0f, 110.0f}, link,
                                    panel->termsText, [panel] { panel->OnTermsClick(); });
    panel->privacyButton = MakeButton(*window, "GDPRPrivacyButton", {0.0f, -195.0f}, {640.0f, 110.0f}, link,
                                      panel->privacyText, [panel] { panel->OnPrivacyClick(); });
    panel->acceptButton =
        MakeButton(*window, "GDPRAcceptButton", {0.0f, -380.0f}, {480.0f, 130.0f},
                   Color(0.3f, 0.75f, 0.35f, 1.0f), panel->acceptText, [panel] { panel->OnAcceptClick(); });
    // Must come after the buttons are made, because WriteTexts skips every label that is still
    // null.
    panel->WriteTexts();
    panel->Init();
    root->SetActive(false);
    return panel;
}

void GDPRController::Awake() {
    Init();
    WriteTexts();
}

void GDPRController::WriteTexts() {
    if (headerText) SetText(*headerText, headerName);
    if (infoText) SetText(*infoText, infoName);
    if (termsText) SetText(*termsText, termsName);
    if (privacyText) SetText(*privacyText, privacyName);
    if (acceptText) SetText(*acceptText, acceptName);
}

// Reads the panel node itself rather than a separate flag, so it agrees with any change made to
// the node directly. A missing panel counts as hidden.
bool GDPRController::IsShown() const {
    return panelContainer && panelContainer->ActiveSelf();
}

void GDPRController::Show() {
    if (panelContainer) panelContainer->SetActive(true);
}

void GDPRController::Hide() {
    if (panelContainer) panelContainer->SetActive(false);
}

// Both links lead to the one privacy policy page.
void GDPRController::OnTermsClick() {
    SoundManagerEvents::PlaySomeSoundOnce.Raise(SoundType::ButtonClick);
    KVXTools::OpenPrivacyPolicyPage();
}

void GDPRController::OnPrivacyClick() {
    SoundManagerEvents::PlaySomeSoundOnce.Raise(SoundType::ButtonClick);
    KVXTools::OpenPrivacyPolicyPage();
}

// Runs for a tap and for the timeout alike, so the click sound is heard in both cases.
void GDPRController::OnAcceptClick() {
    SoundManagerEvents::PlaySomeSoundOnce.Raise(SoundType::ButtonClick);
    if (playerStorageSO && playerStorageSO->concretePlayerData) {
        // Accepted before saving, so that the saved record already holds the consent.
        playerStorageSO->concretePlayerData->AcceptGDPR();
        playerStorageSO->SavePlayer();
    }
    // Outside the check above: without a player record nothing is stored, but the player still
    // gets to the game.
    UIControllerEvents::ShowUIPanelAloneAction.Raise(eh::UIPanelType::Game);
    Hide();
}

// The clock runs only while the panel is up: hidden, nothing is accepted for the player.
void GDPRController::Update() {
    // A non-zero count means the timeout has already fired, so it can do so only once. After a tap
    // on accept it is the hidden panel that stops the clock.
    if (count != 0 || !IsShown()) return;
    timer += Time::deltaTime;
    // Time adds up frame by frame, and the frame that reaches AutoAcceptSeconds exactly already
    // accepts.
    if (timer < AutoAcceptSeconds) return;
    // Set before the call, so the timeout is marked as used before any listener of the panel
    // request runs.
    count = 1;
    OnAcceptClick();
}

}  // namespace eh
