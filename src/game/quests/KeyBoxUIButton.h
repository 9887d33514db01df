#pragma once

#include <functional>
#include <string>

#include "engine/runtime/Component.h"

namespace eh {

class Button;

// The open button of a box's panel: a label, an optional icon and the action a tap runs. Hidden
// buttons take no taps.
class KeyBoxUIButton : public Component {
public:
    Button* button = nullptr;
    std::string buttonIcon;
    std::string labelText;

    void PrepareButton(const std::string& icon, const std::string& label, std::function<void()> action);
    // Forgets the action: the button does nothing until prepared again.
    void Clear();
    void Show();
    void Hide();
    bool Shown() const { return shown_; }
    bool Prepared() const { return prepared_; }

    void Awake() override;

private:
    bool shown_ = false;
    bool prepared_ = false;
};

}  // namespace eh
