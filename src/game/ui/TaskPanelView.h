#pragma once

#include <vector>

#include "engine/runtime/Component.h"
#include "game/ui/ResourceIcons.h"

namespace eh {

class Image;
class Node;
class RectTransform;
class ResourcesStorage;
class Text;
class TutorialView;
struct SharedAssets;

// The tutorial's task panel on the play HUD, under the timer: the current task's icon, title and
// "0/1", and one icon with "collected/needed" for each resource it still needs, with ticks. It draws
// the state of the TutorialView beside it.
class TaskPanelView : public Component {
public:
    TutorialView* view = nullptr;
    const ResourcesStorage* catalogue = nullptr;

    static TaskPanelView* Create(Node& parent, const SharedAssets& assets);
    void LateUpdate() override;

private:
    struct ResourceLine {
        Node* node = nullptr;
        ResourceIconWidget icon;
        Text* count = nullptr;
        Text* tick = nullptr;
    };
    void Build(Node& box);
    ResourceLine MakeResourceLine(Node& row, int index);
    void Show(bool shown);

    Node* box_ = nullptr;
    RectTransform* boxRect_ = nullptr;
    ResourceIconWidget taskIcon_;
    Text* title_ = nullptr;
    Text* value_ = nullptr;
    Text* tick_ = nullptr;
    std::vector<ResourceLine> resources_;
};

}  // namespace eh
