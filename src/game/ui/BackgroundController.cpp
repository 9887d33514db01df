/*
 * Shows a light veil with the current day whenever the request is for no panel at all. Create
 * builds the layer hidden, and OnPanelRequested, fed by the same event that switches the other
 * panels, turns it on for None and off for anything else. The day is read from the player record
 * at each such request, so it isn't updated between requests.
 */
#include "game/ui/BackgroundController.h"

#include "engine/runtime/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/AssetWiring.h"
#include "game/core/UIControllerEvents.h"
#include "game/save/PlayerStorage.h"
#include "game/ui/UiWidgets.h"

namespace eh {

BackgroundController* BackgroundController::Create(Node& parent, const SharedAssets& assets) {
    Node* holder = MakeStretchedWidget(parent, "Background");
    auto* background = AddWired<BackgroundController>(*holder, assets);
    Node* root = MakeStretchedWidget(*holder, "BackgroundPanel");
    background->panelContainer = root;
    // A light veil: with every panel away the world itself stays in view (a found key, the lobby).
    background->backgroundImage = AddPanelImage(*root, Color(0.02f, 0.03f, 0.06f, 0.25f), 0.0f);
    // The veil covers the whole parent, so it must not catch pointer input meant for what lies
    // behind it. The two boxes below are set the same way.
    background->backgroundImage->raycastTarget = false;
    Node* day = MakeWidget(*root, "CurrencyDay", {0.5f, 1.0f}, {0.0f, -200.0f}, {600.0f, 140.0f});
    background->currencyDayContainer = day;
    AddPanelImage(*day, Color(0.04f, 0.05f, 0.08f, 0.6f), 50.0f)->raycastTarget = false;
    background->currencyDayText = AddLabel(*day, 96.0f, Color(1.0f, 0.85f, 0.5f, 1.0f));
    Node* survivor = MakeWidget(*root, "NewSurvivour", {0.5f, 1.0f}, {0.0f, -200.0f}, {600.0f, 140.0f});
    AddPanelImage(*survivor, Color(0.04f, 0.05f, 0.08f, 0.6f), 50.0f)->raycastTarget = false;
    SetText(*AddLabel(*survivor, 64.0f), "新的幸存者");  // "a new survivor"
    background->newSurvivourContainer = survivor;
    // Only the inner panel is hidden; the holder with the event listener stays active.
    root->SetActive(false);
    return background;
}

void BackgroundController::Awake() {
    if (currencyDayContainer) currencyDayContainer->SetActive(false);
}

void BackgroundController::OnEnable() {
    UIControllerEvents::ShowUIPanelAloneAction.Add(this,
                                                   [this](UIPanelType type) { OnPanelRequested(type); });
}

void BackgroundController::OnDisable() {
    UIControllerEvents::ShowUIPanelAloneAction.Remove(this);
}

void BackgroundController::OnPanelRequested(UIPanelType type) {
    const bool nothingElse = type == UIPanelType::None;
    if (panelContainer) panelContainer->SetActive(nothingElse);
    if (!nothingElse) return;
    if (currencyDayContainer) currencyDayContainer->SetActive(true);
    // Both boxes occupy the same place on the screen, so one is switched off when the other is
    // shown.
    if (newSurvivourContainer) newSurvivourContainer->SetActive(false);
    const PlayerData* record = playerStorageSO ? playerStorageSO->concretePlayerData.get() : nullptr;
    // Without a record the box still appears, with whatever text it had.
    if (currencyDayText && record) {
        std::string text = currencyDayFormat;
        // Swaps the three characters of the placeholder for the number, so day 7 gives "第 7 天".
        // The format must contain {0}: if find fails, replace throws std::out_of_range.
        text.replace(text.find("{0}"), 3, std::to_string(record->currencyDay));
        SetText(*currencyDayText, text);
    }
}

}  // namespace eh
