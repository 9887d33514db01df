/*
 * Shows the player's level when a run ends and leads back to the lobby. The level-finish event
 * starts the flow: OnLevelFinish asks for this panel, adds the days to the saved record and writes
 * the new level into the label. Leaving, by button or back key, goes through OnBackClick, which
 * raises the events for the next run. The component stays on a holder node apart from the
 * container it hides, so hiding the panel does not disable the listener.
 */
#include "game/ui/ResultPanelController.h"

#include "engine/runtime/Node.h"
#include "engine/ui/Text.h"
#include "game/core/AssetWiring.h"
#include "game/core/GameManagerEvents.h"
#include "game/core/SoundManagerEvents.h"
#include "game/core/UIControllerEvents.h"
#include "game/save/PlayerStorage.h"
#include "game/ui/TextButton.h"
#include "game/ui/UiWidgets.h"

namespace eh {

ResultPanelController* ResultPanelController::Create(Node& parent, const SharedAssets& assets) {
    Node* holder = MakeStretchedWidget(parent, "ResultPanel");
    auto* panel = AddWired<ResultPanelController>(*holder, assets);
    Node* root = MakeStretchedWidget(*holder, "ResultPanelContainer");
    panel->panelContainer = root;
    AddPanelImage(*root, Color(0.05f, 0.06f, 0.1f, 0.88f), 0.0f);
    Node* title = MakeWidget(*root, "Title", {0.5f, 0.5f}, {0.0f, 260.0f}, {900.0f, 120.0f});
    SetText(*AddLabel(*title, 80.0f, Color(1.0f, 0.85f, 0.45f, 1.0f)), "本局结束");  // "the run is over"
    Node* caption = MakeWidget(*root, "LevelCaption", {0.5f, 0.5f}, {0.0f, 120.0f}, {900.0f, 80.0f});
    SetText(*AddLabel(*caption, 52.0f), "等级");  // "level"
    Node* level = MakeWidget(*root, "LevelText", {0.5f, 0.5f}, {0.0f, -10.0f}, {600.0f, 170.0f});
    panel->levelText = AddLabel(*level, 150.0f);
    panel->backButton =
        TextButton::Make(*root, "ResultBackButton", {0.5f, 0.5f}, {0.0f, -250.0f}, {480.0f, 140.0f},
                         Color(0.3f, 0.72f, 0.35f, 1.0f), "返回", 64.0f, [panel] { panel->OnBackClick(); })
            .node;
    panel->Init();
    BackKeyActions::Register(panel);
    root->SetActive(false);
    return panel;
}

void ResultPanelController::Awake() {
    Init();
}

void ResultPanelController::OnEnable() {
    // The handler captures this, so the Remove in OnDisable, keyed by the same pointer, has to
    // pair with this Add; otherwise the event would keep calling a component that is disabled or
    // gone.
    GameManagerEvents::LevelFinishAction.Add(this, [this](LevelResult result) { OnLevelFinish(result); });
}

void ResultPanelController::OnDisable() {
    GameManagerEvents::LevelFinishAction.Remove(this);
}

void ResultPanelController::OnLevelFinish(LevelResult result) {
    levelResult = result;
    // The panel is requested before the record is checked, so it comes up even when there is no
    // player data. A Show run by this event reads the level before the addition, which is why the
    // label is written again below.
    UIControllerEvents::ShowUIPanelAloneAction.Raise(eh::UIPanelType::LevelResult);
    PlayerData* record = playerStorageSO ? playerStorageSO->concretePlayerData.get() : nullptr;
    if (!record) return;
    // The addition happens once for each finish event. Show only reads the level, so opening the
    // panel again does not count the days twice.
    record->AddPlayerLevel(record->currencyDay);
    if (levelText) SetText(*levelText, std::to_string(record->playerLevel));
}

void ResultPanelController::Show() {
    const PlayerData* record = playerStorageSO ? playerStorageSO->concretePlayerData.get() : nullptr;
    if (levelText && record) SetText(*levelText, std::to_string(record->playerLevel));
    if (panelContainer) panelContainer->SetActive(true);
    if (backButton) backButton->SetActive(true);
}

void ResultPanelController::Hide() {
    if (panelContainer) panelContainer->SetActive(false);
}

bool ResultPanelController::OnBackKey() {
    // A panel that is not visible passes the key on; otherwise a press elsewhere would trigger the
    // return to the lobby.
    if (!panelContainer || !panelContainer->ActiveInHierarchy()) return false;
    OnBackClick();
    return true;
}

void ResultPanelController::OnBackClick() {
    SoundManagerEvents::PlaySomeSoundOnce.Raise(SoundType::ButtonClick);
    // The lobby is requested first, then the player-loaded event goes out, and preparing the level
    // comes last. Listeners may depend on this order, so keep it when adding steps.
    UIControllerEvents::ShowUIPanelAloneAction.Raise(eh::UIPanelType::Main);
    GameManagerEvents::PlayerLoadedAction.Raise();
    GameManagerEvents::PrepareLevelAction.Raise();
}

bool ResultPanelController::IsShowing() const {
    return panelContainer && panelContainer->ActiveInHierarchy();
}

}  // namespace eh
