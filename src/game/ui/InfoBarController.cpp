/*
 * Builds the coin counter with the sliding settings panel and keeps both in step with the
 * requested screen panel and the player record. The component stays on an outer holder while only
 * the container below it is toggled, so a hidden bar still hears panel requests and coin changes.
 * Opening the settings copies the three flags from the record; a switch flips its copy, and
 * ApplySettings writes all three back, applies them and redraws the markers. Slides are tied to
 * the RectTransform they move, so a new slide can stop the old one.
 */
#include "game/ui/InfoBarController.h"

#include "engine/runtime/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/KeepClearArea.h"
#include "engine/ui/PointerReceiver.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/config/GameStorage.h"
#include "game/core/AssetWiring.h"
#include "game/core/SoundManagerEvents.h"
#include "game/core/UIControllerEvents.h"
#include "game/save/PlayerStorage.h"
#include "game/ui/MoneyFormat.h"
#include "game/ui/ResourceIcons.h"
#include "game/ui/SettingsChannelButtons.h"
#include "game/ui/TextButton.h"
#include "game/ui/UiWidgets.h"

namespace eh {

namespace {

constexpr float kSwitchSide = 130.0f;

void PlayClick() {
    SoundManagerEvents::PlaySomeSoundOnce.Raise(SoundType::ButtonClick);
}

// A settings switch with its "off" marker over it.
Node* MakeSwitch(Node& parent, const char* name, float y, const char* label, Node*& offMarker,
                 std::function<void()> onClick) {
    const TextButton made =
        TextButton::Make(parent, name, {0.5f, 1.0f}, {0.0f, y}, {kSwitchSide, kSwitchSide},
                         Color(0.25f, 0.5f, 0.8f, 1.0f), label, 44.0f, std::move(onClick));
    // The marker covers the whole switch, so neither it nor its badge may take raycasts, or a
    // switch that is off could not be tapped on again.
    Node* off = MakeStretchedWidget(*made.node, "Off");
    AddPanelImage(*off, Color(0.1f, 0.1f, 0.12f, 0.55f), kSwitchSide * 0.3f)->raycastTarget = false;
    Node* badge = MakeWidget(*off, "OffBadge", {1.0f, 1.0f}, {8.0f, 8.0f}, {56.0f, 56.0f});
    AddPanelImage(*badge, Color(0.9f, 0.22f, 0.2f, 1.0f), 28.0f)->raycastTarget = false;
    SetText(*AddLabel(*badge, 36.0f), "关");  // "off"
    off->SetActive(false);
    // Handed back through the reference, so RefreshMarkers can toggle the marker without searching
    // for it.
    offMarker = off;
    return made.node;
}

}  // namespace

InfoBarController* InfoBarController::Create(Node& parent, const SharedAssets& assets) {
    Node* holder = MakeStretchedWidget(parent, "InfoBar");
    auto* bar = AddWired<InfoBarController>(*holder, assets);
    Node* root = MakeStretchedWidget(*holder, "InfoBarContainer");
    bar->container = root;

    // Behind the settings panel: a tap beside the panel closes it.
    Node* shade = MakeStretchedWidget(*root, "SettingsBackground");
    // Unlike the decorative images, this one keeps its raycasts, because the closing tap lands on
    // it. It is created before the top bar and the panel, which puts it behind them.
    AddPanelImage(*shade, Color(0.0f, 0.0f, 0.0f, 0.35f), 0.0f);
    shade->AddComponent<PointerReceiver>()->onClick.AddListener([bar] { bar->CloseSettings(true); });
    bar->backgroundImage = shade;

    Node* top = MakeWidget(*root, "TopBar", {0.5f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    // Anchored to both upper corners, the bar follows the screen's width; the zero in sizeDelta.x
    // then means no extra width, and 140 is the height.
    top->GetComponent<RectTransform>()->anchorMin = {0.0f, 1.0f};
    top->GetComponent<RectTransform>()->anchorMax = {1.0f, 1.0f};
    top->GetComponent<RectTransform>()->sizeDelta = {0.0f, 140.0f};
    bar->topBarContainer = top;

    const TextButton settings =
        TextButton::Make(*top, "SettingsButton", {0.0f, 1.0f}, {24.0f, -20.0f}, {110.0f, 110.0f},
                         Color(0.2f, 0.24f, 0.32f, 0.9f), "设置", 38.0f, [bar] { bar->OnSettingsClick(); });
    settings.node->AddComponent<KeepClearArea>();
    bar->settingsButton = settings.button;

    Node* coins = MakeWidget(*top, "Coins", {1.0f, 1.0f}, {-24.0f, -24.0f}, {280.0f, 96.0f});
    coins->AddComponent<KeepClearArea>();
    AddPanelImage(*coins, Color(0.05f, 0.06f, 0.08f, 0.55f), 30.0f)->raycastTarget = false;
    ResourceIconWidget icon = ResourceIconWidget::Make(*coins, "Icon", 70.0f);
    icon.node->GetComponent<RectTransform>()->anchoredPosition.x = 10.0f;
    icon.Apply(LookOf(assets.resourcesStorage, ResourceType::Coin));
    Node* coinText = MakeWidget(*coins, "CurrencySoft", {1.0f, 0.5f}, {-20.0f, 0.0f}, {180.0f, 96.0f});
    bar->currencySoft = AddLabel(*coinText, 56.0f, Color(1.0f, 0.88f, 0.45f, 1.0f), TextAlign::Right);

    // Starts out of view: 170 wide at x = -200, its right edge is at -30 at the most, left of the
    // screen's edge.
    Node* panel = MakeWidget(*root, "SettingsPanel", {0.0f, 1.0f}, {kClosedX, -150.0f}, {170.0f, 480.0f});
    AddPanelImage(*panel, Color(0.1f, 0.11f, 0.16f, 0.95f), 30.0f);
    bar->settingsPanel = panel;
    Node* switches = MakeStretchedWidget(*panel, "SettingsContainer");
    bar->settingsContainer = switches;
    // The three switches step down by 155, which leaves a gap of 25 between squares of 130.
    bar->musicButton = MakeSwitch(*switches, "MusicButton", -20.0f, "音乐", bar->imageMusicOff,
                                  [bar] { bar->OnMusicClick(); });
    bar->soundButton = MakeSwitch(*switches, "SoundButton", -175.0f, "音效", bar->imageSoundOff,
                                  [bar] { bar->OnSoundClick(); });
    bar->vibrationButton = MakeSwitch(*switches, "VibrationButton", -330.0f, "震动", bar->imageVibrationOff,
                                      [bar] { bar->OnVibrationClick(); });
    SettingsChannelButtons::Create(*panel);
    BackKeyActions::Register(bar);
    return bar;
}

void InfoBarController::Awake() {
    if (settingsContainer) settingsScale_ = settingsContainer->LocalScale();
    // Create leaves the panel and its shade active; closing without a slide puts both away before
    // the first use.
    CloseSettings(false);
}

void InfoBarController::OnEnable() {
    // The bar starts hidden and waits for the first panel request to show it.
    Hide();
    UIControllerEvents::ShowUIPanelAloneAction.Add(this,
                                                   [this](UIPanelType type) { OnPanelRequested(type); });
    PlayerData::PlayerChangeCoinAction.Add(this, [this] { SetCurrencyCounter(); });
}

void InfoBarController::OnDisable() {
    UIControllerEvents::ShowUIPanelAloneAction.Remove(this);
    PlayerData::PlayerChangeCoinAction.Remove(this);
}

// Panels outside this list, such as GDPR, hide the bar. None counts as a panel that has it.
void InfoBarController::OnPanelRequested(UIPanelType type) {
    switch (type) {
        case UIPanelType::None:
        case UIPanelType::LevelResult:
        case UIPanelType::Store:
        case UIPanelType::Main:
        case UIPanelType::Game:
            Show(true);
            break;
        default:
            Hide();
    }
}

void InfoBarController::Show(bool interactable) {
    // Drops the bar in only when it was hidden, so going from Game to Store does not replay the
    // slide. This has to be tested before the container is activated below. The bar moves from y =
    // 200 down to -50 in 0.4 s, then settles at 0 in 0.15 s.
    if (container && !container->ActiveSelf() && topBarContainer && Tweens::Instance()) {
        auto* rect = topBarContainer->GetComponent<RectTransform>();
        Tweens::Kill(rect);
        rect->anchoredPosition = {0.0f, 200.0f};
        Tweens::To(rect->anchoredPosition, glm::vec2(0.0f, -50.0f), 0.4f)
            .OnComplete(
                [rect] { Tweens::To(rect->anchoredPosition, glm::vec2(0.0f), 0.15f).SetTarget(rect); })
            .SetTarget(rect);
    }
    if (container) container->SetActive(true);
    SetCurrencyCounter();
    if (settingsButton) settingsButton->interactable = interactable;
}

void InfoBarController::Hide() {
    if (container) container->SetActive(false);
    // Closes the settings without a slide, so the next Show does not bring the bar back with the
    // panel still open.
    CloseSettings(false);
}

void InfoBarController::SetCurrencyCounter() {
    const PlayerData* record = playerStorageSO ? playerStorageSO->concretePlayerData.get() : nullptr;
    if (!currencySoft) return;
    // Without a game storage the grouped format "#,0" is used, and without a player record the
    // counter reads 0.
    const std::string format =
        gameStorageSO ? gameStorageSO->GameBaseParameters().FormatingMoneyString() : std::string("#,0");
    SetText(*currencySoft, FormatMoney(format, record ? record->playerCoins : 0));
}

float InfoBarController::InteractSeconds() const {
    return gameStorageSO ? gameStorageSO->GameBaseParameters().TimeToInteractUI() : 0.3f;
}

void InfoBarController::OnSettingsClick() {
    PlayClick();
    if (settingsOpen_)
        CloseSettings(true);
    else
        OpenSettings();
}

void InfoBarController::OpenSettings() {
    if (!settingsPanel) return;
    settingsOpen_ = true;
    auto* rect = settingsPanel->GetComponent<RectTransform>();
    // Stops a closing slide first, which would otherwise finish by switching off the panel that is
    // being opened.
    Tweens::Kill(rect);
    rect->anchoredPosition.x = kClosedX;
    settingsPanel->SetActive(true);
    if (backgroundImage) backgroundImage->SetActive(true);
    // The record is read before the markers are drawn, since they show the copies held here and
    // those may be out of date.
    ReadSettings();
    RefreshMarkers();
    if (!Tweens::Instance()) {
        rect->anchoredPosition.x = kOpenX;
        return;
    }
    Tweens::To(rect->anchoredPosition, glm::vec2(kOpenX, rect->anchoredPosition.y), InteractSeconds())
        .SetTarget(rect);
}

void InfoBarController::CloseSettings(bool animated) {
    // Cleared at the start of the slide, not at its end, so a tap on the settings button while the
    // panel is leaving opens it again.
    settingsOpen_ = false;
    if (!settingsPanel) return;
    auto* rect = settingsPanel->GetComponent<RectTransform>();
    Tweens::Kill(rect);
    Node* panel = settingsPanel;
    Node* background = backgroundImage;
    // Runs once the panel is out of sight. Until then the shade stays active and goes on catching
    // taps during the slide.
    auto done = [panel, background] {
        panel->SetActive(false);
        if (background) background->SetActive(false);
    };
    // Without a tween engine the end state is set directly, so the panel closes even when a slide
    // was asked for.
    if (!animated || !Tweens::Instance()) {
        rect->anchoredPosition.x = kClosedX;
        done();
        return;
    }
    // The target repeats the current y, so only x changes.
    Tweens::To(rect->anchoredPosition, glm::vec2(kClosedX, rect->anchoredPosition.y), InteractSeconds())
        .OnComplete(done)
        .SetTarget(rect);
}

// Reports true only when there were open settings to close; otherwise the key press is left
// unused.
bool InfoBarController::OnBackKey() {
    if (!settingsOpen_) return false;
    CloseSettings(true);
    return true;
}

void InfoBarController::ReadSettings() {
    const PlayerData* record = playerStorageSO ? playerStorageSO->concretePlayerData.get() : nullptr;
    // Without a record the flags keep their last values, which start as on.
    if (!record) return;
    isMusicOn = record->isMusicOn;
    isSoundOn = record->isSoundOn;
    isVibrationOn = record->isVibrationOn;
}

void InfoBarController::OnMusicClick() {
    PlayClick();
    isMusicOn = !isMusicOn;
    ApplySettings();
}

void InfoBarController::OnSoundClick() {
    PlayClick();
    isSoundOn = !isSoundOn;
    ApplySettings();
}

void InfoBarController::OnVibrationClick() {
    PlayClick();
    isVibrationOn = !isVibrationOn;
    ApplySettings();
}

// Writes all three flags, whichever switch was tapped. Turning music off, for example, stores
// false for music and the unchanged values for the others, and then shows the music marker.
void InfoBarController::ApplySettings() {
    if (playerStorageSO && playerStorageSO->concretePlayerData) {
        PlayerData& record = *playerStorageSO->concretePlayerData;
        record.SetSoundStatus(isSoundOn);
        record.SetVibrationStatus(isVibrationOn);
        record.SetMusicStatus(isMusicOn);
        playerStorageSO->ApplyPlayerSettings();
    }
    // Comes after the record is updated. It is raised for a tap on any switch while music is on,
    // not only for the music switch; turning music off raises nothing here and travels through the
    // record alone.
    if (isMusicOn)
        SoundManagerEvents::PlaySomeSoundContinuous.Raise(SoundType::MainMelody, [] { return true; });
    RefreshMarkers();
}

void InfoBarController::RefreshMarkers() {
    // A marker is active when its setting is off, hence the negation.
    if (imageMusicOff) imageMusicOff->SetActive(!isMusicOn);
    if (imageSoundOff) imageSoundOff->SetActive(!isSoundOn);
    if (imageVibrationOff) imageVibrationOff->SetActive(!isVibrationOn);
}

}  // namespace eh
