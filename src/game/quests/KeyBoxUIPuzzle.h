#pragma once

#include <string>
#include <vector>

#include "game/quests/KeyBoxUI.h"

namespace eh {

// One digit of a puzzle box's code.
struct NumericChest {
    int Number = 0;
    std::string Icon;
    bool IsCorrect = false;
};

// The panel of a puzzle box: "密码" and the code, each digit lit once it was stepped on in order.
class KeyBoxUIPuzzle : public KeyBoxUI {
public:
    std::vector<NumericChest> NumericChests;
    glm::vec4 colorCorrect{0.35f, 0.95f, 0.4f, 1.0f};
    glm::vec4 colorNotCorrect{1.0f, 1.0f, 1.0f, 1.0f};

    void UpdateData(const std::vector<BoxContent>& price) override;
    void OnClick() override;

protected:
    const char* WaitingText() const override { return kCodeText; }
};

}  // namespace eh
