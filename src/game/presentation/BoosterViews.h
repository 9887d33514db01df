#pragma once

#include "engine/runtime/Component.h"
#include "game/presentation/BoosterIconWidget.h"
#include "game/presentation/LobbyCameraWatch.h"

namespace eh {

class BoosterControllUI;
class BoosterStorage;
class Image;
class Node;
class Text;

// Gives every booster offer in the scene its view (when created and again at every level start), and
// draws the running boost's countdown on the screen canvas: the booster's icon and its seconds left,
// in a pill below the day timer, shown and scaled as the countdown's own panel is.
class BoosterViews : public Component {
public:
    const BoosterStorage* catalogue = nullptr;

    // Builds the views under the screen canvas node.
    static BoosterViews* Create(Node& screenCanvas, const BoosterStorage* catalogue);

    void AttachAll();
    Node* CountdownPanel() const { return panel_; }

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void BuildCountdown();

    BoosterControllUI* countdown_ = nullptr;
    Node* panel_ = nullptr;
    BoosterIconWidget icon_;
    Text* text_ = nullptr;
    BoosterType shownType_ = BoosterType::None;
    LobbyCameraWatch lobby_;
};

}  // namespace eh
