#pragma once

#include "engine/runtime/Component.h"
#include "game/ui/ResourceIcons.h"

namespace eh {

class FindedObjectUI;
class ResourcesStorage;
class Scene;
class Text;

// Draws the found-object pop-up on a screen canvas of its own, over the game's panels: the
// resource's icon, "Finded <name>" and the count.
class FindedObjectUIView : public Component {
public:
    FindedObjectUI* popUp = nullptr;
    const ResourcesStorage* catalogue = nullptr;

    static FindedObjectUI* Create(Scene& scene, Node* parent, const ResourcesStorage* catalogue);

    void LateUpdate() override;

private:
    ResourceIconWidget icon_;
    Text* name_ = nullptr;
    Text* count_ = nullptr;
    ResourceType shownType_ = ResourceType::None;
};

}  // namespace eh
