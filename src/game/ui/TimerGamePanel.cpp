/*
 * Shows the remaining session seconds and offers the skip near the end. While enabled, the panel
 * listens to UpdateTimerAction and rewrites its text and mark from the player record at each
 * raise. The mark and the tap both ask OffersSkip, so they follow the same rule.
 */
#include "game/ui/TimerGamePanel.h"

#include <algorithm>
#include <cstdio>

#include "engine/runtime/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/KeepClearArea.h"
#include "engine/ui/PointerReceiver.h"
#include "engine/ui/Text.h"
#include "game/core/AssetWiring.h"
#include "game/core/AttackSkipPanelEvents.h"
#include "game/save/PlayerStorage.h"
#include "game/ui/UiWidgets.h"

namespace eh {

TimerGamePanel* TimerGamePanel::Create(Node& parent, const SharedAssets& assets) {
    Node* box = MakeWidget(parent, "TimerGamePanel", {0.5f, 1.0f}, {0.0f, -24.0f}, {380.0f, 90.0f});
    box->AddComponent<KeepClearArea>();
    AddPanelImage(*box, Color(0.05f, 0.06f, 0.08f, 0.6f), 30.0f);
    auto* panel = AddWired<TimerGamePanel>(*box, assets);
    panel->clickPanelEvent = box->AddComponent<PointerReceiver>();
    panel->clickPanelEvent->onClick.AddListener([panel] { panel->OnPanelClick(); });
    Node* mark = MakeWidget(*box, "Notify", {0.0f, 0.5f}, {18.0f, 0.0f}, {40.0f, 40.0f});
    panel->notifyImage = AddPanelImage(*mark, Color(0.95f, 0.25f, 0.2f, 1.0f), 20.0f);
    panel->notifyImage->raycastTarget = false;
    panel->notifyImage->SetEnabled(false);
    Node* text = MakeWidget(*box, "TimerText", {1.0f, 0.5f}, {-24.0f, 0.0f}, {300.0f, 90.0f});
    panel->timerText = AddLabel(*text, 54.0f, Color(1.0f, 0.95f, 0.85f, 1.0f), TextAlign::Right);
    return panel;
}

std::string TimerGamePanel::FormatTime(int seconds) {
    // Negative times print as "00m 00s". Minutes are not capped: 6000 seconds gives "100m 00s".
    const int t = std::max(seconds, 0);
    char text[32];
    std::snprintf(text, sizeof text, "%02dm %02ds", t / 60, t % 60);
    return text;
}

void TimerGamePanel::OnEnable() {
    UpdateTimerAction.Add(this, [this] { UpdateTimer(); });
    // Refresh at once, since raises that came while the panel was disabled were missed.
    UpdateTimer();
}

void TimerGamePanel::OnDisable() {
    UpdateTimerAction.Remove(this);
}

int TimerGamePanel::SecondsLeft() const {
    const PlayerData* record = playerStorageSO ? playerStorageSO->concretePlayerData.get() : nullptr;
    return record ? record->CurrencySessionDuration : -1;
}

bool TimerGamePanel::OffersSkip() const {
    const int t = SecondsLeft();
    // Zero still offers the skip, the limit itself does not: with the default 60, 59 does and 60
    // does not. The lower bound rules out the -1 of a missing record.
    return t >= 0 && t < timeForSkip;
}

void TimerGamePanel::UpdateTimer() {
    const int t = SecondsLeft();
    // Without a record the last text and mark stay as they are.
    if (t < 0) return;
    // Create attaches the component before it assigns the text and the mark, so both can still be
    // null in an early refresh.
    if (timerText) SetText(*timerText, FormatTime(t));
    if (notifyImage) notifyImage->SetEnabled(OffersSkip());
}

void TimerGamePanel::OnPanelClick() {
    if (OffersSkip()) AttackSkipPanelEvents::ShowPanelAction.Raise(true);
}

}  // namespace eh
