#pragma once

#include <memory>

#include "engine/runtime/Component.h"
#include "game/core/BuildUpgradeResources.h"
#include "game/core/Enums.h"

namespace eh {

class DependencyContainer;
class LocationZones;
class Node;
class PickUpResource;
class PlayerStorage;
class QuestKeyMotion;
struct WorldQuest;

// A task placed in a zone that guards a key. The key lies beside it as a pick-up that can be
// taken only once the task is done; the world's record keeps whether it was done and taken, and
// what has been delivered to it.
class Quest : public Component {
public:
    PlayerStorage* playerStorageSO = nullptr;
    DependencyContainer* dependencyContainerSO = nullptr;

    eh::QuestType QuestType = eh::QuestType::None;
    eh::WorldType WorldType = eh::WorldType::Basic;
    bool IsCompleted = false;
    bool TakeKey = false;
    // Shared with the world's record once saved, so that what is delivered later is in the next save.
    std::shared_ptr<eh::BuildUpgradeResources> BuildUpgradeResources =
        std::make_shared<eh::BuildUpgradeResources>();
    PickUpResource* pickUpResource = nullptr;
    Node* cameraViewPoint = nullptr;
    // The key's animator: it spins while the key waits to be taken.
    QuestKeyMotion* keyAnimator = nullptr;

    // Registers with the location's quest registry (once).
    virtual void Init();
    // Takes the saved state of its kind; each kind ends by making the key takeable or not.
    virtual void Load();
    virtual void Save();
    void ChangeQuestStatus(bool completed);
    // The key has been picked up.
    void EquipmentKey();
    void PlayAnimationKey();
    // Whether the kind's key has an animator that spins it while it waits.
    bool SpinsKey() const { return spinsKeyAtLevelStart; }

    void OnEnable() override;
    void OnDisable() override;

    // Sum of the price's counts and of what has been delivered.
    int TotalCount() const;
    int CollectedTotal() const;

protected:
    // The enable and disable steps of each kind, after and before the common ones.
    virtual void OnQuestEnable() {}
    virtual void OnQuestDisable() {}
    // Kinds whose key spins from the start of play (not the boss's and the crystal stone's).
    bool spinsKeyAtLevelStart = false;
    void MakeKeyTakeable();
    // The end of every kind's Load: the key can be taken once the task is done and lies there
    // until it is taken.
    void FinishLoad(bool keyTakeable);
    void RefreshKeyTrigger();
    LocationZones* Location() const;
    bool PlayerRecordReady() const;

private:
    void InitAndLoad();
    WorldQuest* Record() const;
    static eh::QuestType TypeOf(const Quest* quest);
};

}  // namespace eh
