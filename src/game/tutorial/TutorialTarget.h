#pragma once

#include <string>
#include <vector>

#include "engine/runtime/Component.h"
#include "game/core/BuildUpgradeResources.h"
#include "game/core/Enums.h"

namespace eh {

class DependencyContainer;
class Node;
class PlayerStorage;

// One link of the tutorial's chain, placed next to the object it concerns; that object completes it.
class TutorialTarget : public Component {
public:
    DependencyContainer* dependencyContainerSO = nullptr;
    PlayerStorage* playerStorageSO = nullptr;

    bool IsSubTask = false;
    bool Necessarily = true;
    bool IsComplete = false;
    bool CanComplete = false;
    eh::TaskType TaskType = eh::TaskType::Build;
    int NeedLevel = 1;
    eh::TutorialStep TutorialStep = eh::TutorialStep::Zone;
    std::string Description;
    int Priority = 0;
    BuildUpgradeResources NeedResources;
    std::vector<Node*> interactableObjects;
    std::vector<TutorialTarget*> TutorialSubtasks;
    TutorialTarget* ParentTask = nullptr;
    eh::ResourceType NeedResourceType = eh::ResourceType::None;
    // Where the arrow points for this target: the place on its object where the player acts (a
    // zone's drop point, a building's marker); the target's own node when none is set.
    Node* pointAt = nullptr;
    // The price the target's object is paid piece by piece (a zone's), followed as it is paid; what
    // was paid so far counts toward the target between two InitNeedResources.
    const BuildUpgradeResources* paidPrice = nullptr;

    void Start() override;

    void CompleteTarget(bool complete);
    void InitNeedResources(const BuildUpgradeResources& price);
    // Counts `amount` of the first needed resource as delivered; complete once all are.
    void CountDelivered(int amount);
    void UpdateCanComplete();
    bool SubTasksCompleted() const;
    TutorialTarget* GetCurrencySubTaskTarget() const;
    Node* PointNode();
    // What the target needs now: the followed price, else the last one handed over.
    const BuildUpgradeResources& Needs() const { return paidPrice ? *paidPrice : NeedResources; }

    void CheckInteractableObjects();

private:
    bool CarriesEnoughOf(const InventoryResourceBuild& item) const;
    int Carried(eh::ResourceType type) const;
    void GrantRewardIfLast();
};

// The chain's rule for the current target among `targets`: the first listed target of each priority
// in turn, from the first listed target's priority on, skipping complete ones; a target with steps
// left hands over to its current step (or stays current when none of them is). None for an empty
// list or a finished chain.
TutorialTarget* CurrentTargetOf(const std::vector<TutorialTarget*>& targets, bool intoSteps);

}  // namespace eh
