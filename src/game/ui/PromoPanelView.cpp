/*
 * Builds a full-screen loading view and mirrors the state of a LoadingPanel into its widgets. Data
 * flows one way during display: LateUpdate calls Refresh, which copies the version, progress text,
 * font size and bar values out of the panel. Writes in the other direction happen in two places,
 * the font size in Create and the containerShown flag in Hide. A null LoadingPanel is accepted;
 * the widgets then keep what Create gave them.
 */
#include "game/ui/PromoPanelView.h"

#include "engine/runtime/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ui/LoadingPanel.h"
#include "game/ui/UiWidgets.h"

namespace eh {

namespace {

constexpr Color kBackground{0.09f, 0.07f, 0.06f, 1.0f};
constexpr Color kEmber{1.0f, 0.55f, 0.2f, 1.0f};
constexpr float kProgressFontSize = 52.0f;

}  // namespace

PromoPanelView* PromoPanelView::Create(Node& parent, LoadingPanel* loadingPanel) {
    Node* root = MakeStretchedWidget(parent, "PromoPanel");
    AddPanelImage(*root, kBackground, 0.0f);  // also keeps taps off the world while loading
    auto* view = root->AddComponent<PromoPanelView>();
    view->loadingPanel = loadingPanel;
    view->panelContainer = root;
    // Refresh copies fontSize from the loading panel back into the label, so the size has to be
    // stored there. Set on the label alone, it would be overwritten by the next Refresh.
    if (loadingPanel) loadingPanel->fontSize = static_cast<int>(kProgressFontSize);

    Node* title = MakeWidget(*root, "Title", {0.5f, 0.5f}, {0.0f, 160.0f}, {1000.0f, 160.0f});
    AddLabel(*title, 128.0f, kEmber);
    SetText(*title->GetComponent<Text>(), "Emberhold");

    Node* bar = MakeWidget(*root, "LoadingSlider", {0.5f, 0.5f}, {0.0f, -60.0f}, {760.0f, 36.0f});
    view->loadingSlider = bar->AddComponent<Slider>();
    view->loadingSlider->cornerRadius = 18.0f;
    view->loadingSlider->padding = 4.0f;
    view->loadingSlider->fillColor = kEmber;

    Node* progress = MakeWidget(*root, "LoadingText", {0.5f, 0.5f}, {0.0f, -140.0f}, {900.0f, 80.0f});
    view->loadingText = AddLabel(*progress, kProgressFontSize);

    Node* version = MakeWidget(*root, "BuildVersionText", {1.0f, 0.0f}, {-30.0f, 24.0f}, {500.0f, 50.0f});
    view->buildVersionText = AddLabel(*version, 34.0f, Color(1.0f, 1.0f, 1.0f, 0.6f), TextAlign::Right);
    view->Init();
    return view;
}

void PromoPanelView::Awake() {
    Init();
}

// Refreshing at once puts current values into the widgets without waiting for the next LateUpdate.
void PromoPanelView::Show() {
    if (panelContainer) panelContainer->SetActive(true);
    Refresh();
}

void PromoPanelView::Hide() {
    if (panelContainer) panelContainer->SetActive(false);
    if (loadingPanel) loadingPanel->containerShown = false;
}

void PromoPanelView::Refresh() {
    if (!loadingPanel) return;
    if (buildVersionText) SetText(*buildVersionText, loadingPanel->versionText);
    if (loadingText) {
        loadingText->fontSize = static_cast<float>(loadingPanel->fontSize);
        SetText(*loadingText, loadingPanel->progressText);
    }
    if (loadingSlider) {
        // The maximum goes in before the value, so SetValue runs with the current range already in
        // place.
        loadingSlider->maxValue = loadingPanel->barMaxValue;
        loadingSlider->SetValue(loadingPanel->barValue);
    }
}

void PromoPanelView::LateUpdate() {
    Refresh();
}

// Asks for activity in the hierarchy, so a hidden ancestor also counts as not showing.
bool PromoPanelView::IsShowing() const {
    return panelContainer && panelContainer->ActiveInHierarchy();
}

}  // namespace eh
