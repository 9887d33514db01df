/*
 * Shows one coloured number for each entry of the code and, when a tap opens the box, tells the
 * box that its buttons are completed.
 */
#include "game/quests/KeyBoxUIPuzzle.h"

#include "game/quests/ArtifactBoxPuzzle.h"

namespace eh {

void KeyBoxUIPuzzle::UpdateData(const std::vector<BoxContent>&) {
    const bool met = CollectedNeedResources();
    SetStatusText(met);
    ReleaseViews();
    for (const NumericChest& entry : NumericChests)
        GetFreeView().FillText(std::to_string(entry.Number),
                               entry.IsCorrect ? colorCorrect : colorNotCorrect);
    PrepareOpenButton(met);
}

void KeyBoxUIPuzzle::OnClick() {
    // Worked out before the base handles the tap, so that the test sees the box still closed.
    const bool opens = artifactBox && artifactBox->IsClosed && CollectedNeedResources();
    KeyBoxUI::OnClick();
    if (!opens) return;
    if (auto* box = dynamic_cast<ArtifactBoxPuzzle*>(artifactBox)) box->SetButtonsCompleted();
}

}  // namespace eh
