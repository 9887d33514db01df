#pragma once

#include "engine/runtime/Component.h"
#include "game/ui/ResourceIcons.h"

namespace eh {

class ADRewardResources;
class Canvas;
class ResourcesStorage;

// Draws a reward pile's sign face: the icon and amount of what the pile gives beside a play mark.
// The face is the tap target a finger hits; it pops up and down with the sign.
class RewardPileSignView : public Component {
public:
    ADRewardResources* pile = nullptr;
    const ResourcesStorage* catalogue = nullptr;

    static RewardPileSignView* Attach(ADRewardResources& pile, const ResourcesStorage* catalogue);

    Canvas* FaceCanvas() const { return canvas_; }

private:
    void Build();

    Canvas* canvas_ = nullptr;
    ResourceIconWidget icon_;
};

}  // namespace eh
