/*
 * Shows the controls box once per device and takes it away on a tap or when its time is up. The
 * component sits on a stretched node and only the box below it is switched, so OnEnable still
 * fires when the HUD wakes with the box hidden. The stored flag decides there whether to show.
 */
#include "game/ui/HowToPlayHint.h"

#include "engine/runtime/Node.h"
#include "engine/runtime/Time.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/KeepClearArea.h"
#include "engine/ui/Text.h"
#include "game/save/PlayerStorage.h"
#include "game/ui/UiWidgets.h"

namespace eh {

namespace {
constexpr glm::vec2 kSize{900.0f, 300.0f};
}

HowToPlayHint* HowToPlayHint::Create(Node& parent, PlayerStorage* playerStorage) {
    Node* node = MakeStretchedWidget(parent, "HowToPlay");
    auto* hint = node->AddComponent<HowToPlayHint>();
    hint->playerStorageSO = playerStorage;
    // Above the bottom edge, where a thumb is not yet.
    hint->box_ = MakeWidget(*node, "HowToPlayBox", {0.5f, 0.0f}, {0.0f, 30.0f}, kSize);
    AddPanelImage(*hint->box_, Color(0.05f, 0.06f, 0.08f, 0.82f), 36.0f);
    hint->box_->AddComponent<KeepClearArea>();
    hint->box_->AddComponent<Button>()->onClick.AddListener([hint] { hint->Dismiss(); });
    Node* title = MakeWidget(*hint->box_, "Title", {0.5f, 1.0f}, {0.0f, -20.0f}, {kSize.x - 40.0f, 64.0f});
    SetText(*AddLabel(*title, 48.0f, Color(1.0f, 0.85f, 0.3f, 1.0f)), Title);
    Node* lines = MakeWidget(*hint->box_, "Lines", {0.5f, 0.0f}, {0.0f, 24.0f}, {kSize.x - 60.0f, 190.0f});
    Text* text = AddLabel(*lines, 36.0f);
    text->wrap = true;
    text->lineSpacing = 1.15f;
    SetText(*text, Lines);
    hint->box_->SetActive(false);
    return hint;
}

void HowToPlayHint::OnEnable() {
    KeyValueStore* store = playerStorageSO ? playerStorageSO->store : nullptr;
    if (!store || showing_ || store->GetInt(ShownKey, 0) == 1) return;
    // Saved before the box appears, so quitting while the hint is up still counts as having shown
    // it.
    store->SetInt(ShownKey, 1);
    store->Save();
    showing_ = true;
    timeLeft_ = showSeconds;
    box_->SetActive(true);
}

void HowToPlayHint::Dismiss() {
    showing_ = false;
    box_->SetActive(false);
}

void HowToPlayHint::LateUpdate() {
    if (!showing_) return;
    // Unscaled time keeps the hint running out even when the game's time scale is zero.
    timeLeft_ -= Time::unscaledDeltaTime;
    if (timeLeft_ <= 0.0f) Dismiss();
}

}  // namespace eh
