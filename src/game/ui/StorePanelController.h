#pragma once

#include "engine/runtime/Component.h"
#include "engine/ui/Color.h"
#include "game/ui/BackKeyActions.h"
#include "game/ui/IInterfacePanel.h"

namespace eh {

class Image;
class Node;
struct SharedAssets;

// The store (panel Store), opened from the lobby. It has no wares of its own: it grows in over a
// darkening background and its close button (or the back key) shrinks it away back to the lobby.
class StorePanelController : public Component, public IInterfacePanel, public IBackAction {
public:
    static constexpr float kAnimationSeconds = 0.4f;

    Color backgroundDefaultColor{0.0f, 0.0f, 0.0f, 0.7f};
    Node* panelContainer = nullptr;
    Node* panelStoreContainer = nullptr;
    Image* backgroundImage = nullptr;
    Node* buttonClose = nullptr;

    static StorePanelController* Create(Node& parent, const SharedAssets& assets);

    eh::UIPanelType UIPanelType() const override { return eh::UIPanelType::Store; }
    void Show() override;
    void Hide() override;
    bool IsShowing() const override;
    bool OnBackKey() override;

    void OnCloseClick();
    // Between the close button and the lobby.
    bool IsClosing() const { return closing_; }

    void Awake() override;

private:
    void KillTweens();
    bool closing_ = false;
};

}  // namespace eh
