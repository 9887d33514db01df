/*
 * Copies whether the roots' condition is met into the box and, once it is, holds the panel at
 * scale zero while the button comes and goes with the hero.
 */
#include "game/quests/KeyBoxUIRoots.h"

#include "game/quests/ArtifactBox.h"
#include "game/quests/KeyBoxUIButton.h"

namespace eh {

void KeyBoxUIRoots::UpdateData(const std::vector<BoxContent>&) {
    const bool met = CollectedNeedResources();
    // Saves just when the flag changes, so repeated updates don't write the chest again.
    if (artifactBox && artifactBox->CanOpen != met) {
        artifactBox->CanOpen = met;
        artifactBox->SaveChest();
    }
    SetStatusText(met);
    ReleaseViews();
    PrepareOpenButton(met);
    if (met) ScalePanel(0.0f);
}

void KeyBoxUIRoots::OnBarEnter() {
    if (!CollectedNeedResources()) {
        KeyBoxUI::OnBarEnter();
        return;
    }
    // The base's enter step is skipped on this path, so heroNear_ has to be set here.
    heroNear_ = true;
    ScalePanel(0.0f);
    if (UIButton && UIButton->Prepared()) UIButton->Show();
}

void KeyBoxUIRoots::OnBarExit() {
    if (!CollectedNeedResources()) {
        KeyBoxUI::OnBarExit();
        return;
    }
    heroNear_ = false;
    ScalePanel(0.0f);
    if (UIButton) UIButton->Hide();
}

}  // namespace eh
