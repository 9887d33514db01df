#pragma once

#include "engine/runtime/Component.h"
#include "game/ui/ResourceIcons.h"

namespace eh {

class Canvas;
class Image;
class Pointer;
class ResourcesStorage;

// Draws a drop place marker flat on the ground: a disc in the marker's colour with its resource's
// icon, growing as the hero comes close.
class PointerView : public Component {
public:
    Pointer* pointer = nullptr;
    const ResourcesStorage* catalogue = nullptr;

    static PointerView* Attach(Pointer& pointer, const ResourcesStorage* catalogue);

    Canvas* MarkerCanvas() const { return canvas_; }
    void Refresh();
    void LateUpdate() override;

private:
    void Build();

    Canvas* canvas_ = nullptr;
    Image* disc_ = nullptr;
    ResourceIconWidget icon_;
};

}  // namespace eh
