#pragma once

#include <string>

#include "engine/runtime/Component.h"

namespace eh {

class PlayerStorage;

// The controls, shown once: the first time the play HUD appears on a device the hint says how to
// walk, build, attack and close a panel, then goes after `showSeconds` or a tap on it. The key-value
// store remembers that it was shown, beside the saved game.
class HowToPlayHint : public Component {
public:
    static constexpr const char* ShownKey = "HowToPlayShown";
    static constexpr const char* Title = "操作说明";
    static constexpr const char* Lines =
        "移动：WASD 或方向键，也可按住屏幕拖动\n"
        "站在建筑的标记上不动，打开建筑面板，点击付款\n"
        "Q：近身攻击　　Esc：关闭面板";

    PlayerStorage* playerStorageSO = nullptr;
    float showSeconds = 12.0f;

    // Builds the hint under `parent` (a widget of a screen canvas); it starts hidden.
    static HowToPlayHint* Create(Node& parent, PlayerStorage* playerStorage);

    bool Showing() const { return showing_; }
    void Dismiss();

    void OnEnable() override;
    void LateUpdate() override;

private:
    Node* box_ = nullptr;
    bool showing_ = false;
    float timeLeft_ = 0.0f;
};

}  // namespace eh
