#pragma once

#include <string>

#include "engine/runtime/Component.h"
#include "game/ui/IInterfacePanel.h"

namespace eh {

class Node;
class PlayerStorage;
class Text;
struct SharedAssets;

// The terms panel: shown instead of the game panel at a world load while the player has not
// accepted the terms (when the store asks for it). Its two link buttons open the privacy policy page;
// Accept stores the acceptance, shows the game panel and hides this one. Half a second after it
// is shown it accepts by itself.
class GDPRController : public Component, public IInterfacePanel {
public:
    static constexpr float AutoAcceptSeconds = 0.5f;

    PlayerStorage* playerStorageSO = nullptr;
    Node* panelContainer = nullptr;
    Text* headerText = nullptr;
    Text* infoText = nullptr;
    Text* termsText = nullptr;
    Text* privacyText = nullptr;
    Text* acceptText = nullptr;
    std::string headerName = "We've updated our Terms";
    std::string infoName = "To continue playing, you need to accept our terms: ";
    std::string termsName = "Terms of Service";
    std::string privacyName = "Privacy Policy";
    std::string acceptName = "Accept";
    Node* termsButton = nullptr;
    Node* privacyButton = nullptr;
    Node* acceptButton = nullptr;
    float timer = 0.0f;
    int count = 0;

    // Builds the panel under `parent` (a screen canvas) and registers it; starts hidden.
    static GDPRController* Create(Node& parent, const SharedAssets& assets);

    eh::UIPanelType UIPanelType() const override { return eh::UIPanelType::GDPR; }
    void Show() override;
    void Hide() override;
    bool IsShown() const;

    void OnTermsClick();
    void OnPrivacyClick();
    void OnAcceptClick();

    void Awake() override;
    void Update() override;

private:
    void WriteTexts();
};

}  // namespace eh
