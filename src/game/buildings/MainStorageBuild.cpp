#include "game/buildings/MainStorageBuild.h"
#include "game/core/TutorialControllerEvents.h"

#include "engine/runtime/Node.h"
#include "game/buildings/ISurvivorWorker.h"
#include "game/buildings/MainBuild.h"
#include "game/buildings/StatusBarBuild.h"
#include "game/contracts/RewardContainer.h"
#include "game/core/GameManagerEvents.h"
#include "game/save/PlayerWorld.h"

namespace eh {

void MainStorageBuild::OnEnable() {
    Build::OnEnable();
    GameManagerEvents::LevelStartAction.Add(this, [this] { StartLoadingSurvivors(); });
}

void MainStorageBuild::OnDisable() {
    Build::OnDisable();
    GameManagerEvents::LevelStartAction.Remove(this);
}

void MainStorageBuild::LoadBuild() {
    ReadLevelFromSave();
    Upgrade();
    LoadStatusBar();
    UpdateBody(true);
    SaveData();
    LoadTutorialTargets();
}

void MainStorageBuild::BodyUpgraded() {
    if (StatusBarBuild) {
        if (RewardContainer* first = StatusBarBuild->FirstRewardContainer) {
            first->Config("", "生产能力", NextLevelGain(*this, PlayerPropertyType::CapacitySize));
            first->Show(true);
        }
        if (RewardContainer* second = StatusBarBuild->SecondRewardContainer) second->Show(BuildLevel < 2);
    }
    StartLoadingSurvivors();
}

void MainStorageBuild::StartLoadingSurvivors() {
    if (!InGame() || !GetNode().ActiveInHierarchy()) return;
    if (GetNode().Parent() && !GetNode().Parent()->ActiveInHierarchy()) return;
    if (IsRoutineRunning(check_)) return;
    check_ = StartRoutine(SurvivorCheck());
}

void MainStorageBuild::Bring(ISurvivorWorker* survivor) {
    Node* node = survivor ? survivor->WorkerNode() : nullptr;
    if (!node || node->ActiveSelf()) return;
    node->SetLocalPosition(glm::vec3(0.0f));
    node->SetActive(true);
    survivor->StartSurvivour();
}

Routine MainStorageBuild::SurvivorCheck() {
    while (InGame()) {
        co_await Seconds(0.25f);
        if (BuildLevel > 0 && !survivors.empty()) Bring(survivors[0]);
        if (BuildLevel > 1 && survivors.size() > 1) Bring(survivors[1]);
        if (BuildLevel <= 1 && survivors.size() > 1 && survivors[1]->WorkerNode())
            survivors[1]->WorkerNode()->SetActive(false);
        // The reward boxes follow the level.
        if (StatusBarBuild && StatusBarBuild->FirstRewardContainer)
            StatusBarBuild->FirstRewardContainer->Config(
                "", "生产能力", NextLevelGain(*this, PlayerPropertyType::CapacitySize));
    }
}

}  // namespace eh
