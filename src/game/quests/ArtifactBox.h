#pragma once

#include <functional>
#include <vector>

#include "engine/runtime/Component.h"
#include "game/core/Enums.h"
#include "game/core/IRefreshListener.h"
#include "game/hero/Animator.h"
#include "game/quests/BoxContent.h"
#include "game/world/IParentArtifactBox.h"

namespace eh {

class DependencyContainer;
class PlayerStorage;
class KeyBoxUI;
class Zone;
class Node;
class WorldArtifact;
class PlayerInventory;

// A chest in the world: it opens when its condition holds (by default: the player holds its price,
// which opening takes), pays its reward straight into the inventory and reveals the zones behind it.
// Its panel follows the backpack through the HUD's refresh cycle, which visits an active box.
class ArtifactBox : public Component, public IParentArtifactBox, public IRefreshListener {
public:
    static constexpr float kOpeningSeconds = 2.5f;
    static constexpr float kHideAfterOpenSeconds = 5.0f;

    DependencyContainer* dependencyContainerSO = nullptr;
    PlayerStorage* playerStorageSO = nullptr;

    bool IsClosed = true;
    // Saved: set once the reward was handed out (roots boxes: the roots are destroyed).
    bool CanOpen = true;
    bool HideAfterOpen = false;
    bool totalCountMetricSend = false;
    eh::WorldType WorldType = eh::WorldType::Basic;
    int boxIndex = 0;
    std::vector<BoxContent> BoxUnlockResources;
    std::vector<BoxContent> boxContents;
    Node* bodyContainer = nullptr;
    Node* otherContainer = nullptr;
    Node* lid = nullptr;  // turned by the animator's "Opened"
    Animator boxKeyAnimator;
    std::vector<Zone*> unlockedZones;
    Node* particleOpenBox = nullptr;
    KeyBoxUI* keyBoxUI = nullptr;
    Node* particleOpened = nullptr;
    WorldArtifact* boxData = nullptr;

    static int OpenedParameter();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    virtual void LoadChest();
    virtual void CompletedOpenChest();
    virtual void ChangeUIStatus(bool show);
    virtual void UpdateStatus();
    // Whether the box may be opened now (its kind's condition).
    virtual bool ConditionMet() const;
    // Whether the player holds every line of the price.
    bool HoldsPrice() const;

    void OpenBox();
    void SaveChest();
    void SetBoxIndex(int index) { boxIndex = index; }
    void LoadedZone(Zone* zone);
    // A zone that stays hidden until the box opens.
    void AddUnlockedZone(Zone* zone);
    void OpenBoxAnimation(bool open, std::function<void()> callback);
    // The box's state in words for the run report: "Closed", "Ready", "Opening" or "Open".
    const char* StateName() const;
    bool Opening() const { return opening_; }

    bool BoxClosed() const override { return IsClosed; }
    bool IsChestListener() const override { return true; }

protected:
    PlayerInventory* Inventory() const;
    bool InGame() const;
    void RevealZones();
    // The panel and the ready glow follow the box's condition, once play has started (before that
    // the box has not read its record yet).
    void RefreshStatus();

private:
    Routine HideRoutine();
    void OnIconArrived();
    bool PriceHasKey() const;
    bool opening_ = false;
};

}  // namespace eh
