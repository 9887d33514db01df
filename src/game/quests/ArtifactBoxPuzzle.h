#pragma once

#include <vector>

#include "game/quests/ArtifactBox.h"

namespace eh {

class KeyBoxButton;
class KeyBoxUIPuzzle;

// A box that opens once its floor buttons have been stepped on in the order of the code its panel
// shows. A wrong step resets every button.
class ArtifactBoxPuzzle : public ArtifactBox {
public:
    std::vector<KeyBoxButton*> keyBoxButtons;
    std::vector<KeyBoxButton*> pressedButtons;

    void RegisterButton(KeyBoxButton* button);
    // Takes a step on a button: false when it broke the code (everything was reset).
    bool ButtonPressed(KeyBoxButton* button);
    bool IsCompleted() const;
    bool ConditionMet() const override { return IsCompleted(); }
    void LoadChest() override;
    void SetButtonsCompleted();

private:
    KeyBoxUIPuzzle* Panel() const;
    int CodeLength() const;
    void ClearCode();
};

}  // namespace eh
