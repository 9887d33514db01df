#pragma once

#include <vector>

#include "engine/runtime/Component.h"
#include "game/ui/ResourceIcons.h"

namespace eh {

class Canvas;
class Image;
class KeyBoxUI;
class KeyBoxResourceItemView;
class ResourcesStorage;
class Text;

// Draws an artifact box's panel: the status text over the lines still missing (a resource's icon
// with held/needed, a guard's icon with killed/total, or a digit of the code) and the open button
// under them, on a canvas turned toward the camera.
class KeyBoxUIView : public Component {
public:
    static constexpr float kUnitsPerCanvasUnit = 0.0065f;

    KeyBoxUI* panel = nullptr;
    const ResourcesStorage* catalogue = nullptr;

    static KeyBoxUIView* Attach(KeyBoxUI& panel, const ResourcesStorage* catalogue);

    Canvas* PanelCanvas() const { return canvas_; }
    void Refresh();
    void LateUpdate() override;

private:
    struct Line {
        Node* node = nullptr;
        ResourceIconWidget icon;
        Text* count = nullptr;
    };

    void Build();
    void BuildButton();
    Line& LineAt(std::size_t index);

    Canvas* canvas_ = nullptr;
    Node* container_ = nullptr;
    Text* status_ = nullptr;
    Text* buttonLabel_ = nullptr;
    std::vector<Line> lines_;
    std::vector<const KeyBoxResourceItemView*> shown_;
};

}  // namespace eh
