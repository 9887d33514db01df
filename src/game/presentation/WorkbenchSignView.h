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

// Draws a workbench's floating sign above it: the product's icon, the loaded pieces against the
// capacity and, while crafting, the timer with its bar.
class WorkbenchSignView : public Component {
public:
    NeedsMaterialViewer* sign = nullptr;
    const ResourcesStorage* catalogue = nullptr;
    float height = 2.8f;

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
