#pragma once

#include "engine/runtime/Component.h"
#include "game/core/Enums.h"
#include "game/presentation/BoosterIconWidget.h"

namespace eh {

class BoosterStorage;
class Canvas;
class Image;
class StatusBarBoosters;
class Text;

// Draws a booster's offer: the small bar over the booster (icon and name), the window that opens
// above it (name, description, the accept button with its advert mark, the close button) on a light
// card, and the charging ring on the ground. The state stays in StatusBarBoosters; this view copies
// it into the widgets after every frame.
class StatusBarBoostersView : public Component {
public:
    StatusBarBoosters* offer = nullptr;
    const BoosterStorage* catalogue = nullptr;

    // Adds the view to an offer (once; later calls return the existing view).
    static StatusBarBoostersView* Attach(StatusBarBoosters& offer, const BoosterStorage* catalogue);

    Canvas* WindowCanvas() const { return windowCanvas_; }
    void Refresh();
    void LateUpdate() override;

private:
    void BuildBar();
    void BuildWindow();
    void BuildButtons(Node& window);
    void BuildRing();

    Canvas* barCanvas_ = nullptr;
    Canvas* windowCanvas_ = nullptr;
    BoosterIconWidget barIcon_;
    BoosterIconWidget windowIcon_;
    Text* barName_ = nullptr;
    Text* name_ = nullptr;
    Text* description_ = nullptr;
    Text* confirmLabel_ = nullptr;
    Node* advertMark_ = nullptr;
    Image* ringFill_ = nullptr;
    BoosterType shownType_ = BoosterType::None;
};

}  // namespace eh
