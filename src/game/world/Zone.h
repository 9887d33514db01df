#pragma once

#include <functional>
#include <vector>

#include "engine/runtime/Component.h"
#include "engine/runtime/Event.h"
#include "game/contracts/DropPointPreset.h"
#include "game/contracts/DropRhythm.h"
#include "game/contracts/IDrop.h"
#include "game/core/BuildUpgradeResources.h"
#include "game/core/Enums.h"
#include "game/world/IParentArtifactBox.h"
#include "game/world/WallPlatform.h"

namespace eh {

class LocationZones;
class DependencyContainer;
class PlayerStorage;
class StatusBar;
class NeedBuild;
class TutorialTarget;
class Node;
struct PlayerZone;

// A tile of land that starts locked (hidden, walled off) and opens when its price is paid piece by
// piece. Opening raises it with a short animation, loads its buildings, refreshes its neighbours and
// opens the zones grouped with it one after another.
class Zone : public Component, public IDrop, private DropReceiver {
public:
    // Authored
    DependencyContainer* dependencyContainerSO = nullptr;
    PlayerStorage* playerStorageSO = nullptr;
    eh::WorldType WorldType = eh::WorldType::Basic;
    bool UnlockedAfterHub = false;
    bool IsHubZone = false;
    bool IsHubContentZone = false;
    bool RotateBody = false;
    int ZoneIndex = 0;
    eh::ZoneVariant ZoneVariant = eh::ZoneVariant::None;
    std::vector<Zone*> MultiUnlockZones;
    bool DefaultUnlocked = false;
    bool IsLocked = true;
    Zone* PreviusZone = nullptr;
    eh::Anchor dropAnchor = eh::Anchor::Bottom;
    eh::BuildUpgradeResources BuildUpgradeResources;
    float statusBarYOffset = 0.0f;
    Node* panelResourceContainer = nullptr;
    std::vector<DropPointPreset> dropPointPresets;
    std::vector<WallPlatform> wallPlatforms;
    Node* platformObject = nullptr;
    StatusBar* statusBar = nullptr;
    Node* statusBarBackground = nullptr;
    eh::NeedBuild* needBuild = nullptr;
    Node* locationBody = nullptr;
    Node* platformTransform = nullptr;
    Node* dropTrigger = nullptr;
    Node* UpPointPivot = nullptr;
    Node* EnviromentContainer = nullptr;
    LocationZones* locationZones = nullptr;
    TutorialTarget* tutorialTarget = nullptr;

    // Run time
    bool IsAvialable = false;
    // The artifact box the zone waits behind, if any.
    IParentArtifactBox* ParentArtifactBox = nullptr;
    int ChildBuildCount = 0;
    // Raised by every zone at the end of its loading, with itself.
    Event<Zone*> ZoneLoadedAction;

    virtual ~Zone() = default;

    // Drop target
    void Init() override;
    void StartDrop() override;
    void StopDrop() override;

    virtual void UnlockedNewZone();
    virtual void RefreshZone();
    virtual void VisualOpenZone(bool open, std::function<void()> callback);
    virtual void PlayerZoneUnlocked();

    // Loads the saved state of the zone for the location (called by the location's zone loader).
    virtual void AsyncLoadZone(LocationZones& location);
    // Recomputes data that depends on the other zones, once every zone is loaded.
    virtual void UpdateValidateData();
    void SaveData();
    // Writes the price paid so far into the zone's record with that lock state.
    void SaveProgress(bool locked);
    void SaveOpening();
    void OpenZone(bool open);
    void ShowZone(bool show);
    void PrepareToCompletedDrop();

    bool DropRunning() const { return rhythm_.Running(); }
    bool PanelVisible() const;
    glm::vec3 DropPointPosition() const;
    bool InGame() const;
    bool LocationLoaded() const;
    bool HeldByClosedBox() const { return ParentArtifactBox && ParentArtifactBox->BoxClosed(); }
    // The configuration problems of this zone: a missing preset for its drop side, a missing wall
    // for a neighbouring side. Empty when it is sound.
    std::vector<std::string> ValidationProblems() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    void SetPanelVisible(bool visible);
    void ShowPanelBackground(bool show);
    void UpdatePanel();
    void RefreshWalls();
    bool PricePaid() const;
    void RestorePaidResources(const PlayerZone& record);
    const DropPointPreset* PresetFor(Anchor anchor) const;
    Node* WallFor(Anchor anchor) const;

    Routine MultiUnlock();
    Routine InvokeNewZone();
    void OnFlightArrived(std::size_t entry, int count);
    void OpenAnimationDone(std::function<void()> callback);

    // The price as the shared drop rhythm pays it.
    glm::vec3 DropReferencePoint() const override { return DropPointPosition(); }
    Node* DropFlightTarget() override;
    int DropNeedCount() const override;
    DropNeed DropNeedAt(int index) const override;
    void BookDrop(int index, int count) override;
    void DropArrived(int index, int count) override;
    bool DropLocked() const override;
    bool DropOpen() const override;

    DropRhythm rhythm_;
    glm::vec3 bodyHome_{0.0f};
};

}  // namespace eh
