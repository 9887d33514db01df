/*
 * Builds the lobby once, hidden, and refreshes it each time it is shown. The component sits on an
 * outer holder while Show and Hide switch an inner container, so hiding the lobby leaves the
 * component's own node active. Show lays the widgets out, starts the slide-in of the two buttons,
 * then fills the texts from the player's record and reloads the stat list. LateUpdate repeats the
 * layout check while the lobby is visible, so a turned screen is picked up. The buttons raise
 * events that name the panel wanted instead of calling other panels.
 */
#include "game/ui/MainPanelController.h"

#include "engine/render/Screen.h"
#include "engine/runtime/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/AssetWiring.h"
#include "game/core/SoundManagerEvents.h"
#include "game/core/UIControllerEvents.h"
#include "game/save/PlayerStorage.h"
#include "game/ui/PlayerStatsMainPanel.h"
#include "game/ui/TextButton.h"
#include "game/ui/UiWidgets.h"

namespace eh {

// Fills the component's fields as the widgets are built, calls Init once they are set, and
// switches the container off last. The click handlers capture the panel pointer, so the component
// has to outlive its buttons.
MainPanelController* MainPanelController::Create(Node& parent, const SharedAssets& assets) {
    Node* holder = MakeStretchedWidget(parent, "MainPanel");
    auto* panel = AddWired<MainPanelController>(*holder, assets);
    Node* root = MakeStretchedWidget(*holder, "MainPanelContainer");
    panel->panelContainer = root;
    // Light enough that the lobby's stage shows through.
    AddPanelImage(*root, Color(0.06f, 0.08f, 0.13f, 0.35f), 0.0f);

    Node* level = MakeWidget(*root, "LevelText", {0.5f, 1.0f}, {0.0f, -150.0f}, {900.0f, 130.0f});
    panel->levelText = AddLabel(*level, 96.0f, Color(1.0f, 0.85f, 0.45f, 1.0f));
    Node* days = MakeWidget(*root, "TotalDays", {0.5f, 1.0f}, {0.0f, -270.0f}, {900.0f, 90.0f});
    panel->totalDays = AddLabel(*days, 56.0f);

    // The height of 384 holds four rows of 96, one for each property type PlayerStatsMainPanel
    // lists by default.
    Node* stats = MakeWidget(*root, "PlayerStats", {0.5f, 1.0f}, {0.0f, -330.0f}, {760.0f, 384.0f});
    panel->playerStatsMainPanel = PlayerStatsMainPanel::Create(*stats, assets);

    Node* storeHolder =
        MakeWidget(*root, "MainStoreButtonRect", {1.0f, 0.0f}, {-62.0f, 450.0f}, {220.0f, 220.0f});
    const TextButton store =
        TextButton::Make(*storeHolder, "MainStoreButton", {0.5f, 0.5f}, {0.0f, 0.0f}, {220.0f, 220.0f},
                         Color(0.95f, 0.6f, 0.2f, 1.0f), "商店", 60.0f, [panel] { panel->OnStoreClick(); });
    // One node is both the button and the widget Show slides; its holder stays in place.
    panel->buttonStore = store.node;
    panel->buttonStoreRect = store.node;
    Node* newSkins = MakeWidget(*store.node, "NewSkins", {1.0f, 1.0f}, {-10.0f, -10.0f}, {44.0f, 44.0f});
    panel->newSkinsImage = AddPanelImage(*newSkins, Color(0.95f, 0.2f, 0.2f, 1.0f), 22.0f);
    panel->newSkinsImage->SetEnabled(false);

    Node* playHolder =
        MakeWidget(*root, "MainPlayButtonRect", {0.5f, 0.0f}, {0.0f, 120.0f}, {700.0f, 150.0f});
    const TextButton play = TextButton::Make(*playHolder, "MainPlayButton", {0.5f, 0.5f}, {0.0f, 0.0f},
                                             {700.0f, 150.0f}, Color(0.3f, 0.72f, 0.35f, 1.0f), "点击继续",
                                             72.0f, [panel] { panel->OnPlayClick(); });
    panel->tapTextContainer = play.node;
    // The play button's holder is listed, not the button: FitToScreen re-anchors the holder while
    // DropIn animates the button inside it. The store button is left out and keeps its corner in
    // both orientations.
    for (Node* widget : {level, days, stats, playHolder})
        panel->columnWidgets_.push_back(widget->GetComponent<RectTransform>());

    panel->Init();
    root->SetActive(false);
    return panel;
}

// Replaces the first "{0}" only: "Greatest days alive: {0}" with 12 gives "Greatest days alive:
// 12". A format without the placeholder comes back unchanged.
std::string MainPanelController::FormatOne(const std::string& format, int value) {
    std::string text = format;
    if (const std::size_t at = text.find("{0}"); at != std::string::npos)
        text.replace(at, 3, std::to_string(value));
    return text;
}

void MainPanelController::Awake() {
    Init();
}

void MainPanelController::Show() {
    if (panelContainer) panelContainer->SetActive(true);
    FitToScreen();
    // Nothing listens to the level bar's configuration request, so the lobby shows no level bar.
    DropIn(tapTextContainer, {0.0f, -500.0f}, {0.0f, 150.0f}, {0.0f, 0.0f}, 0.3f, 0.4f);
    DropIn(buttonStoreRect, {300.0f, 0.0f}, {-100.0f, 0.0f}, {-48.0f, 0.0f}, 0.3f, 0.15f);
    const PlayerData* record = playerStorageSO ? playerStorageSO->concretePlayerData.get() : nullptr;
    // Without a record the lobby falls back to 0 days and level 1.
    if (totalDays) SetText(*totalDays, FormatOne(totalDayFormat, record ? record->totalLiveDays : 0));
    if (levelText) SetText(*levelText, "Level " + std::to_string(record ? record->playerLevel : 1));
    if (playerStatsMainPanel) playerStatsMainPanel->Load();
}

void MainPanelController::FitToScreen() {
    // A square screen counts as upright. At 1920 x 1080 the column stands at 0.28 of the width, at
    // 1080 x 1920 in the middle.
    const int landscape = Screen::width > Screen::height ? 1 : 0;
    // The starting value -1 equals neither 0 nor 1, so the first call lays the column out; later
    // calls stop here until the orientation flips.
    if (landscape == arrangedLandscape_) return;
    arrangedLandscape_ = landscape;
    const float x = landscape ? kLandscapeColumnX : 0.5f;
    for (RectTransform* rect : columnWidgets_) {
        rect->anchorMin.x = x;
        rect->anchorMax.x = x;
    }
}

void MainPanelController::LateUpdate() {
    if (IsShowing()) FitToScreen();
}

void MainPanelController::Hide() {
    if (panelContainer) panelContainer->SetActive(false);
}

// The animated widget rests at (0, 0) inside a holder that gives it its place on the screen.
void MainPanelController::DropIn(Node* node, glm::vec2 from, glm::vec2 over, glm::vec2 to, float firstSeconds,
                                 float secondSeconds) {
    auto* rect = node ? node->GetComponent<RectTransform>() : nullptr;
    if (!rect) return;
    // If Show runs again during a slide, the old tween would go on writing the same position, so
    // it is stopped before the start position is set.
    Tweens::Kill(rect);
    rect->anchoredPosition = from;
    // With no tween system to move it, the widget goes straight to its resting place.
    if (!Tweens::Instance()) {
        rect->anchoredPosition = to;
        return;
    }
    Tweens::To(rect->anchoredPosition, over, firstSeconds)
        .OnComplete([rect, to, secondSeconds] {
            // The second leg carries the same target as the first, so Kill(rect) can find
            // whichever leg is running.
            Tweens::To(rect->anchoredPosition, to, secondSeconds).SetTarget(rect);
        })
        .SetTarget(rect);
}

void MainPanelController::OnStoreClick() {
    SoundManagerEvents::PlaySomeSoundOnce.Raise(SoundType::ButtonClick);
    UIControllerEvents::ShowUIPanelAloneAction.Raise(eh::UIPanelType::Store);
}

// Back into play from the lobby: the run goes on where the player left it.
void MainPanelController::OnPlayClick() {
    SoundManagerEvents::PlaySomeSoundOnce.Raise(SoundType::ButtonClick);
    UIControllerEvents::ShowUIPanelAloneAction.Raise(eh::UIPanelType::Game);
}

bool MainPanelController::IsShowing() const {
    return panelContainer && panelContainer->ActiveInHierarchy();
}

}  // namespace eh
