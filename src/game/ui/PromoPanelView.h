#pragma once

#include "engine/runtime/Component.h"
#include "game/ui/IInterfacePanel.h"

namespace eh {

class LoadingPanel;
class Slider;
class Text;

// Draws the loading panel (Promo): the version, the progress bar and the progress text, all read
// from the LoadingPanel that drives the load. Showing it is the switcher's business; the load itself
// starts from the loading panel's own answer to the same request.
class PromoPanelView : public Component, public IInterfacePanel {
public:
    LoadingPanel* loadingPanel = nullptr;
    Node* panelContainer = nullptr;
    Text* buildVersionText = nullptr;
    Text* loadingText = nullptr;
    Slider* loadingSlider = nullptr;

    // Builds the widgets under `parent` (a screen canvas) and registers the panel.
    static PromoPanelView* Create(Node& parent, LoadingPanel* loadingPanel);

    eh::UIPanelType UIPanelType() const override { return eh::UIPanelType::Promo; }
    void Show() override;
    void Hide() override;
    bool IsShowing() const override;

    // Copies what the loading panel shows into the widgets.
    void Refresh();

    void Awake() override;
    void LateUpdate() override;
};

}  // namespace eh
