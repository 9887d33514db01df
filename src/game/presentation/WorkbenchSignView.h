#pragma once

#include "engine/runtime/Component.h"
#include "game/ui/ResourceIcons.h"

namespace eh {

class Canvas;
class NeedsMaterialViewer;
class Node;
class ResourcesStorage;
class Slider;
class Text;

// Draws a workbench's floating sign over its front: the product's icon, the loaded pieces against
// the capacity and, while crafting, the timer with its bar. It stands low and on the game camera's
// side of the machine, so that it stays in frame while the hero feeds the machine or empties it.
class WorkbenchSignView : public Component {
public:
    NeedsMaterialViewer* sign = nullptr;
    const ResourcesStorage* catalogue = nullptr;
    float height = 1.7f;
    float towardCamera = 0.9f;  // along +z, where the game camera looks from

    static WorkbenchSignView* Attach(NeedsMaterialViewer& sign, const ResourcesStorage* catalogue);

    Canvas* SignCanvas() const { return canvas_; }
    void Refresh();
    void LateUpdate() override;

private:
    void Build();

    Canvas* canvas_ = nullptr;
    ResourceIconWidget icon_;
    Text* count_ = nullptr;
    Node* timer_ = nullptr;
    Text* timerText_ = nullptr;
    Slider* timerBar_ = nullptr;
};

}  // namespace eh
