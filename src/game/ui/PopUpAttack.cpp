/*
 * Runs a pop-up with a countdown, an OK button and an optional advert. Show scales the window in
 * and starts the timer routine, and the advert routine too if a stored flag allows it. Hide stops
 * both, undoes the shift made for the advert and scales the window out. OK and the back key share
 * one path, which raises the event for the game panel and does not call Hide itself. The flag
 * shown_ follows Show and Hide at once, while the container stays active until the closing
 * animation ends.
 */
#include "game/ui/PopUpAttack.h"

#include <algorithm>

#include "engine/render/Screen.h"
#include "engine/runtime/Node.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/AdManager.h"
#include "game/core/AssetWiring.h"
#include "game/core/UIControllerEvents.h"
#include "game/save/PlayerStorage.h"
#include "game/ui/UIController.h"
#include "game/ui/UiWidgets.h"

namespace eh {

namespace {
constexpr float kScaleSeconds = 0.3f;
}

PopUpAttack* PopUpAttack::Create(Node& parent, const SharedAssets& assets) {
    Node* holder = MakeStretchedWidget(parent, "PopUpAttack");
    auto* panel = AddWired<PopUpAttack>(*holder, assets);
    // The shade stays where it is when the window moves up for an advert.
    Node* dim = MakeStretchedWidget(*holder, "PopUpAttackShade");
    AddPanelImage(*dim, Color(0.0f, 0.0f, 0.0f, 0.35f), 0.0f);
    dim->SetActive(false);
    panel->bpanel = dim;
    Node* root = MakeStretchedWidget(*holder, "PopUpAttackPanel");
    panel->panelContainer = root;

    Node* window = MakeWidget(*root, "PopUpAttackWindow", {0.5f, 0.5f}, {0.0f, 0.0f}, {860.0f, 420.0f});
    AddPanelImage(*window, Color(0.07f, 0.08f, 0.12f, 0.92f), 40.0f);
    panel->attackWindow = window;
    Node* content = MakeWidget(*window, "Content", {0.5f, 1.0f}, {0.0f, -50.0f}, {800.0f, 170.0f});
    panel->contentText = AddLabel(*content, 60.0f);
    panel->contentText->wrap = true;

    Node* ok = MakeWidget(*window, "PopUpAttackOkButton", {0.5f, 0.0f}, {0.0f, 40.0f}, {360.0f, 120.0f});
    AddPanelImage(*ok, Color(0.3f, 0.75f, 0.35f, 1.0f), 40.0f);
    ok->AddComponent<Button>()->onClick.AddListener([panel] { panel->OnOkClick(); });
    Node* okLabel = MakeStretchedWidget(*ok, "Label");
    SetText(*AddLabel(*okLabel, 60.0f), "OK");
    panel->okButton = ok;

    panel->Init();
    BackKeyActions::Register(panel);
    root->SetActive(false);
    return panel;
}

// Negative times are shown as 0. The format must contain "{0}": without it find returns npos and
// replace throws.
std::string PopUpAttack::ContentFor(int secondsLeft) {
    std::string text = contentFormat;
    text.replace(text.find("{0}"), 3, std::to_string(secondsLeft > 0 ? secondsLeft : 0));
    return text;
}

void PopUpAttack::Awake() {
    Init();
}

bool PopUpAttack::IsShown() const {
    return shown_;
}

void PopUpAttack::Show() {
    shown_ = true;
    if (attackWindow) {
        // A closing animation may still be running, and its completion would switch the container
        // off under the reopened window.
        Tweens::Kill(attackWindow);
        Tweens::Scale(attackWindow, 1.0f, kScaleSeconds).SetTarget(attackWindow);
    }
    if (panelContainer) {
        panelContainer->SetActive(true);
        if (auto* rect = panelContainer->GetComponent<RectTransform>()) {
            // Remembers where the container stood, so that Hide can take back the shift
            // ShowPatRoutine makes.
            startPos_ = rect->anchoredPosition;
            startPosStored_ = true;
        }
    }
    if (bpanel) bpanel->SetActive(true);
    // Stopping the old routines first keeps a repeated Show from leaving two timers or two advert
    // delays running.
    StopRoutine(patRoutine_);
    if (PatGateOpen()) patRoutine_ = StartRoutine(ShowPatRoutine());
    StopRoutine(timerRoutine_);
    timerRoutine_ = StartRoutine(TimerRoutine());
}

void PopUpAttack::Hide() {
    shown_ = false;
    StopRoutine(timerRoutine_);
    StopRoutine(patRoutine_);
    // Without a Show before it there is no stored position, and startPos_ must not be applied.
    if (panelContainer && startPosStored_)
        if (auto* rect = panelContainer->GetComponent<RectTransform>()) rect->anchoredPosition = startPos_;
    if (bpanel) bpanel->SetActive(false);
    // With no window to animate, no tween would end and switch the container off, so that is done
    // here.
    if (!attackWindow) {
        if (panelContainer) panelContainer->SetActive(false);
        return;
    }
    Tweens::Kill(attackWindow);
    // A local copy lets the completion handler capture the node alone rather than this.
    Node* root = panelContainer;
    Tweens::Scale(attackWindow, 0.0f, kScaleSeconds)
        .OnComplete([root] {
            if (root) root->SetActive(false);
        })
        .SetTarget(attackWindow);
}

void PopUpAttack::OnOkClick() {
    AdManager::ShowAD("cpat");
    UIControllerEvents::ShowUIPanelAloneAction.Raise(eh::UIPanelType::Game);
    AdManager::ShowAD("nat1");
}

bool PopUpAttack::OnBackKey() {
    // False leaves the key unhandled while the pop-up is closed.
    if (!shown_) return false;
    OnOkClick();
    return true;
}

// Only a stored 1 opens the gate; a missing store or key keeps it shut.
bool PopUpAttack::PatGateOpen() const {
    const KeyValueStore* store = playerStorageSO ? playerStorageSO->store : nullptr;
    return store && store->GetInt(UIController::AttackPopupGateKey, 0) == 1;
}

// Up by kPatShift, or less on a screen too short for it: the window's top stays kPatTopMargin below
// the top of the screen (a landscape canvas is 1080 units high, a portrait one 1920).
float PopUpAttack::PatShift() const {
    const Canvas* canvas = GetNode().GetComponentInParent<Canvas>();
    const auto* window = attackWindow ? attackWindow->GetComponent<RectTransform>() : nullptr;
    // Without a screen canvas or a window there is nothing to measure, so the full shift is used.
    if (!canvas || !window || canvas->space != CanvasSpace::Screen) return kPatShift;
    const glm::vec2 viewport(static_cast<float>(Screen::width), static_cast<float>(Screen::height));
    const float canvasHeight = viewport.y / canvas->ScreenScale(viewport);
    // The space above a centred window, less the margin. For the window height of 420 on a canvas
    // 1080 high that is 540 - 210 = 330 before the margin comes off.
    const float room = canvasHeight * 0.5f - window->sizeDelta.y * 0.5f - kPatTopMargin;
    // A window with no room above it stays where it is instead of moving down.
    return std::clamp(room, 0.0f, kPatShift);
}

// Moves the container rather than the window, so the shade, which lies outside it, keeps covering
// the screen. The shift comes before the advert call.
Routine PopUpAttack::ShowPatRoutine() {
    co_await Seconds(1.0f);
    if (panelContainer)
        if (auto* rect = panelContainer->GetComponent<RectTransform>())
            rect->anchoredPosition.y += PatShift();
    AdManager::ShowAD("pat");
}

// Has no end of its own and runs until Hide stops it. The text is refreshed before the first wait,
// so the countdown is right as soon as the pop-up opens.
Routine PopUpAttack::TimerRoutine() {
    while (true) {
        RefreshText();
        co_await Seconds(1.0f);
    }
}

void PopUpAttack::RefreshText() {
    const PlayerData* record = playerStorageSO ? playerStorageSO->concretePlayerData.get() : nullptr;
    // Without a record the text is left as it was.
    if (contentText && record) SetText(*contentText, ContentFor(record->CurrencySessionDuration));
}

}  // namespace eh
