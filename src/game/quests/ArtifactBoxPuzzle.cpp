/*
 * Checks the order in which floor buttons are stepped on against the code held in the panel's
 * NumericChests. Buttons join keyBoxButtons through RegisterButton and report each step to
 * ButtonPressed, which marks the matching entries or clears everything. The box counts as complete
 * once as many steps have been kept as the code has entries.
 */
#include "game/quests/ArtifactBoxPuzzle.h"

#include <algorithm>

#include "game/quests/KeyBoxButton.h"
#include "game/quests/KeyBoxUIPuzzle.h"

namespace eh {

KeyBoxUIPuzzle* ArtifactBoxPuzzle::Panel() const {
    return dynamic_cast<KeyBoxUIPuzzle*>(keyBoxUI);
}

int ArtifactBoxPuzzle::CodeLength() const {
    const KeyBoxUIPuzzle* panel = Panel();
    return panel ? static_cast<int>(panel->NumericChests.size()) : 0;
}

void ArtifactBoxPuzzle::RegisterButton(KeyBoxButton* button) {
    if (std::find(keyBoxButtons.begin(), keyBoxButtons.end(), button) == keyBoxButtons.end())
        keyBoxButtons.push_back(button);
}

void ArtifactBoxPuzzle::ClearCode() {
    pressedButtons.clear();
    if (KeyBoxUIPuzzle* panel = Panel())
        for (NumericChest& entry : panel->NumericChests)
            entry.IsCorrect = false;
    for (KeyBoxButton* button : keyBoxButtons)
        button->ResetButton();
}

bool ArtifactBoxPuzzle::ButtonPressed(KeyBoxButton* button) {
    KeyBoxUIPuzzle* panel = Panel();
    // Steps after the whole code has been entered have no entry to compare with.
    if (!panel || static_cast<int>(pressedButtons.size()) >= CodeLength()) return false;
    pressedButtons.push_back(button);
    // With the code 3, 1, 2, a first step on 3 lands at index 0 and matches; a step on 2 next
    // lands at index 1, differs from 1 and clears both steps.
    const auto first = std::find(pressedButtons.begin(), pressedButtons.end(), button);
    const std::size_t at = static_cast<std::size_t>(first - pressedButtons.begin());
    if (button->ButtonNumber != panel->NumericChests[at].Number) {
        ClearCode();
        return false;
    }
    for (std::size_t i = 0; i < pressedButtons.size(); ++i) {
        if (pressedButtons[i]->ButtonNumber != panel->NumericChests[i].Number) {
            ClearCode();
            return true;
        }
        panel->NumericChests[i].IsCorrect = true;
    }
    return true;
}

bool ArtifactBoxPuzzle::IsCompleted() const {
    const int length = CodeLength();
    // Without a panel the length is 0; the test for length > 0 keeps that from matching an empty
    // list of steps.
    return length > 0 && static_cast<int>(pressedButtons.size()) == length;
}

void ArtifactBoxPuzzle::SetButtonsCompleted() {
    for (KeyBoxButton* button : keyBoxButtons)
        button->SetCompleted();
}

void ArtifactBoxPuzzle::LoadChest() {
    ArtifactBox::LoadChest();
    if (!IsClosed) SetButtonsCompleted();
}

}  // namespace eh
