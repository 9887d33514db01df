/*
 * Adds two things to the basic artifact box: a tutorial target kept in step with it, and a camera
 * tour to the quest of TargetQuest. LoadChest and CompletedOpenChest report to the tutorial, while
 * UpdateStatus refreshes the panel and the particle effect. ShowTargetQuest looks the quest up,
 * through FindQuest or the location, and starts CameraTour; tourRunning_ stays set from there to
 * the tour's last line, so that tours don't overlap.
 */
#include "game/quests/ArtifactBoxQuest.h"
#include "game/quests/Quest.h"
#include "game/world/LocationZones.h"

#include <memory>

#include "engine/device/Log.h"
#include "engine/runtime/Node.h"
#include "engine/runtime/Time.h"
#include "game/core/CineCameraControllerEvents.h"
#include "game/core/DependencyContainer.h"
#include "game/core/UIControllerEvents.h"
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
    // IsClosed is read after the base load; a box that is already open marks its target complete
    // here.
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
    // The effect belongs to the span between the condition being met and the opening: the box is
    // still closed and not opening yet.
    if (particleOpened) particleOpened->SetActive(IsClosed && !Opening() && ConditionMet());
}

// The quest of TargetQuest among the current location's quests.
ArtifactBoxQuest::QuestSight ArtifactBoxQuest::SightOfLocationQuest() const {
    const LocationZones* location = dependencyContainerSO ? dependencyContainerSO->CurrencyWorld : nullptr;
    const Quest* quest = location ? location->LocationQuests.GetQuest(TargetQuest) : nullptr;
    // An empty sight has exists set to false, so a missing location or quest means no tour.
    if (!quest) return {};
    return {true, quest->IsCompleted, quest->cameraViewPoint};
}

bool ArtifactBoxQuest::ShowTargetQuest() {
    // This comes before the checks, so the tutorial state is set even when no tour starts.
    if (boxData) boxData->ChangeStateTutorial(true);
    if (tourRunning_) return false;
    const QuestSight sight = FindQuest ? FindQuest(TargetQuest) : SightOfLocationQuest();
    if (!sight.exists || sight.complete) return false;
    ++toursShown_;
    // Set before the routine starts, so another call is refused while the camera is away.
    tourRunning_ = true;
    // For a quest without a view point the camera is given the box's own node.
    StartRoutine(CameraTour(sight.cameraViewPoint ? sight.cameraViewPoint : &GetNode()));
    return true;
}

// The camera flies to where the key is guarded, stays 4 s and comes back; no panel is shown
// meanwhile.
Routine ArtifactBoxQuest::CameraTour(Node* viewPoint) {
    Log::Info("ArtifactBoxQuest " + GetNode().name + ": shows where the key of " +
              std::string(ToString(TargetQuest)) + " is");
    UIControllerEvents::ShowUIPanelAloneAction.Raise(UIPanelType::None);
    CineCameraControllerEvents::ChangeCameraTargetAction.Raise(CameraType::FindKey, viewPoint,
                                                               FollowType::All);
    CineCameraControllerEvents::ChangeCameraAction.Raise(CameraType::FindKey, kTourBlendSeconds, nullptr);
    // The wait begins as the blend is asked for, so the 4 s include the 1 s flight.
    co_await Seconds(kTourSeconds);
    // The camera may answer after this routine has gone (the box switched off), so the flag is shared.
    auto back = std::make_shared<bool>(false);
    CineCameraControllerEvents::ChangeCameraAction.Raise(CameraType::Game, kTourBlendSeconds,
                                                         [back] { *back = true; });
    // Without a camera rig nothing answers; the tour then ends after the blend all the same.
    const double until = Time::time + kTourBlendSeconds + 0.5;
    // The deadline is 1.5 s after the return is asked for: asked at 10.0, the loop gives up at
    // 11.5.
    while (!*back && Time::time < until)
        co_await NextFrame();
    UIControllerEvents::ShowUIPanelAloneAction.Raise(UIPanelType::Game);
    tourRunning_ = false;
}

}  // namespace eh
