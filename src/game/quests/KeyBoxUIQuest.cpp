/*
 * Gives the panel's button one of two actions, opening the box or pointing to its quest, and plays
 * a particle when opening starts.
 */
#include "game/quests/KeyBoxUIQuest.h"

#include "engine/runtime/Node.h"
#include "game/core/ParticleControllerEvents.h"
#include "game/quests/ArtifactBoxQuest.h"
#include "game/quests/KeyBoxUIButton.h"

namespace eh {

void KeyBoxUIQuest::UpdateData(const std::vector<BoxContent>& price) {
    KeyBoxUI::UpdateData(price);
    if (!UIButton) return;
    if (CollectedNeedResources()) {
        UIButton->PrepareButton("", kOpenLabel, [this] { OnClick(); });
    } else {
        auto* box = dynamic_cast<ArtifactBoxQuest*>(artifactBox);
        // The action keeps the box pointer of this update, so the box must outlive it. With a box
        // of another type the pointer is null and a tap does nothing.
        UIButton->PrepareButton("", kFindKeyLabel, [box] {
            if (box) box->ShowTargetQuest();
        });
    }
    // Either button is there while the hero stands at the box.
    if (heroNear_ && artifactBox && artifactBox->IsClosed) UIButton->Show();
}

void KeyBoxUIQuest::StartOpenBox() {
    // Read before the base starts the opening, so the particle plays where the panel stood.
    const glm::vec3 above =
        (UIContainer ? UIContainer->Position() : GetNode().Position()) + glm::vec3(0, 2, 0);
    KeyBoxUI::StartOpenBox();
    ParticleControllerEvents::PlayParticleAction.Raise(above, ParticleType::QuestCageOpenDoor);
}

}  // namespace eh
