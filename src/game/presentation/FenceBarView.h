#pragma once

#include <vector>

#include "engine/runtime/Component.h"
#include "game/ui/ResourceIcons.h"

namespace eh {

class Canvas;
class Image;
class ResourcesStorage;
class Slider;
class StatusBarFence;
class Text;

// Draws the wall's repair sign: "修理" over what mending every broken section costs now, green when
// the hero carries it, on a canvas facing the camera inside the sign's scaling container (so it shows
// and grows exactly as the sign does).
class FenceBarView : public Component {
public:
    static constexpr int kMostLines = 4;

    StatusBarFence* bar = nullptr;
    const ResourcesStorage* catalogue = nullptr;

    static FenceBarView* Attach(StatusBarFence& bar, const ResourcesStorage* catalogue);
    void Refresh();
    void LateUpdate() override;

    // The repair price shown, one line per resource: "icon amount".
    struct Line {
        ResourceIconWidget icon;
        Text* count = nullptr;
    };
    const std::vector<Line>& Lines() const { return lines_; }
    Text* Title() const { return title_; }
    // The repair's progress, drawn in place of the price while a payment fills it.
    const Slider* ProgressSlider() const { return slider_; }

private:
    void Build();
    void ShowProgress();

    Canvas* canvas_ = nullptr;
    Image* background_ = nullptr;
    Text* title_ = nullptr;
    Slider* slider_ = nullptr;
    std::vector<Line> lines_;
};

}  // namespace eh
