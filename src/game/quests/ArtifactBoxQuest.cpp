#include "game/quests/ArtifactBoxQuest.h"

#include "engine/device/Log.h"
#include "engine/runtime/Node.h"
#include "game/core/DependencyContainer.h"
#include "game/quests/KeyBoxUI.h"
#include "game/save/PlayerStorage.h"

namespace eh {

void ArtifactBoxQuest::OnEnable() {
    ArtifactBox::OnEnable();
    WorldArtifact::SwitchTutorialAction.Add(this, [](bool) {});
}

void ArtifactBoxQuest::OnDisable() {
    ArtifactBox::OnDisable();
    WorldArtifact::SwitchTutorialAction.Remove(this);
}

void ArtifactBoxQuest::LoadChest() {
    ArtifactBox::LoadChest();
    if (!tutorialTarget || !dependencyContainerSO) return;
    ITutorial& tutorial = dependencyContainerSO->Tutorial();
    tutorial.CompleteTarget(tutorialTarget, !IsClosed);
    BuildUpgradeResources price;
    for (const BoxContent& line : BoxUnlockResources)
        price.inventoryItems.emplace_back(line.ResourceType, line.Count);
    tutorial.InitNeedResources(tutorialTarget, price);
}

void ArtifactBoxQuest::CompletedOpenChest() {
    ArtifactBox::CompletedOpenChest();
    if (tutorialTarget && dependencyContainerSO)
        dependencyContainerSO->Tutorial().CompleteTarget(tutorialTarget, true);
}

void ArtifactBoxQuest::UpdateStatus() {
    if (!keyBoxUI) return;
    keyBoxUI->UpdateData(BoxUnlockResources);
    if (particleOpened) particleOpened->SetActive(IsClosed && !Opening() && ConditionMet());
}

bool ArtifactBoxQuest::ShowTargetQuest() {
    if (boxData) boxData->ChangeStateTutorial(true);
    if (tourRunning_) return false;
    const QuestSight sight = FindQuest ? FindQuest(TargetQuest) : QuestSight{};
    if (!sight.exists || sight.complete) return false;
    ++toursShown_;
    // The camera rig has no FindKey camera yet, so the tour is a line in the log.
    const glm::vec3 at = sight.cameraViewPoint ? sight.cameraViewPoint->Position() : GetNode().Position();
    Log::Info("ArtifactBoxQuest " + GetNode().name + ": the key of " + std::string(ToString(TargetQuest)) +
              " lies at (" + std::to_string(at.x) + ", " + std::to_string(at.z) + ")");
    return true;
}

}  // namespace eh
