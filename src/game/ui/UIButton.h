#pragma once

#include <functional>
#include <string>

#include "engine/runtime/Component.h"

namespace eh {

class Node;
class PointerReceiver;
class Text;

// A small reusable button: an optional icon and a label; shown and hidden by scaling its container.
class UIButton : public Component {
public:
    static constexpr float kScaleSeconds = 0.3f;

    Node* container = nullptr;
    PointerReceiver* eventTrigger = nullptr;
    Node* buttonIcon = nullptr;
    Text* labelText = nullptr;

    // Builds one under `parent`: the container (named `name`, the node a tap goes to), its icon part
    // and its label.
    static UIButton* Create(Node& parent, const std::string& name, float width, float height);

    // The icon part shows only when an icon is given; every click then runs `action`.
    void PrepareButton(Node* icon, const std::string& label, std::function<void()> action);
    void Show();
    void Hide();
};

}  // namespace eh
