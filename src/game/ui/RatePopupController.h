#pragma once

#include <string>
#include <vector>

#include "engine/runtime/Component.h"
#include "engine/ui/Color.h"
#include "game/ui/BackKeyActions.h"
#include "game/ui/IInterfacePanel.h"

namespace eh {

class Button;
class Image;
class Node;
class PlayerStorage;
struct SharedAssets;

// The rating pop-up (panel PU_RateUs), shown over the current panel: one to five stars, a button to
// send them and one to close without rating. Five stars lead to the game's store page.
class RatePopupController : public Component, public IInterfacePanel, public IBackAction {
public:
    PlayerStorage* playerStorageSO = nullptr;
    Node* panelContainer = nullptr;
    Color baseColor{0.35f, 0.37f, 0.42f, 1.0f};
    Color selectedColor{1.0f, 0.8f, 0.2f, 1.0f};
    Button* goodButton = nullptr;
    Node* closeButton = nullptr;
    std::vector<Node*> stars;  // star1 ... star5
    std::vector<Image*> starImages;
    int currentrateStars = 5;
    std::string storePageUrl;

    static RatePopupController* Create(Node& parent, const SharedAssets& assets);

    eh::UIPanelType UIPanelType() const override { return eh::UIPanelType::PU_RateUs; }
    void Show() override;
    void Hide() override;
    bool IsShown() const;
    bool IsShowing() const override { return IsShown(); }
    bool OnBackKey() override;

    void OnStarClick(int stars);
    void OnGoodClick();
    void OnCloseClick();

    void Awake() override;
};

}  // namespace eh
