#pragma once

#include <cstdint>
#include <vector>

#include "engine/runtime/Component.h"
#include "game/ui/ResourceIcons.h"

namespace eh {

class Canvas;
class Image;
class ItemResource;
class ResourcesStorage;
class StatusBar;
class RectTransform;
class Text;

// Draws the price panel of a locked zone (or any plain status bar): one line per resource still to
// pay, collected against needed, on a canvas facing the camera that swells as the hero steps close.
class ZonePanelView : public Component {
public:
    static constexpr float kUnitsPerCanvasUnit = 0.008f;

    StatusBar* bar = nullptr;
    const ResourcesStorage* catalogue = nullptr;
    float startScaleOffset = 1.0f;
    float endScaleOffset = 1.3f;
    // 0 at this distance from the hero or farther, 1 at `nearDistance` or closer.
    float farDistance = 1.5f;
    float nearDistance = 1.1f;

    static ZonePanelView* Attach(StatusBar& bar, const ResourcesStorage* catalogue);

    Canvas* PanelCanvas() const { return canvas_; }
    float Closeness() const { return closeness_; }

    void Refresh();
    void LateUpdate() override;

private:
    bool rising_ = false;  // the bar is a zone's, which tilts and raises the panel itself
    struct Line {
        ItemResource* item = nullptr;
        RectTransform* rect = nullptr;
        ResourceIconWidget icon;
        Text* count = nullptr;
        std::uint32_t shownRevision = 0;  // the item's revision the widgets show
    };

    void Build();
    void AddMissingLines();
    void UpdateCloseness();

    Canvas* canvas_ = nullptr;
    Image* background_ = nullptr;
    std::vector<Line> lines_;
    float closeness_ = 0.0f;
};

}  // namespace eh
