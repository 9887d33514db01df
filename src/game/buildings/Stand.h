#pragma once

// Stand: a frozen weapon pedestal. While the hero stands still beside it, the fire artifacts it
// carries are taken one at a time, each flying onto the next artifact point, and the ice melts one
// stage per artifact; once every point holds one the stand opens and the weapon inside can be
// taken, which completes the stand. Every piece and the completion are saved at once.

#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/runtime/Component.h"
#include "engine/runtime/Routine.h"
#include "game/buildings/IceCubeLevel.h"
#include "game/contracts/IDrop.h"
#include "game/core/BuildUpgradeResources.h"
#include "game/core/Enums.h"

namespace eh {

class ArtifactPoint;
class Collider;
class DependencyContainer;
class LocationZones;
class PlayerInventory;
class PlayerStorage;
class StatusBar;
class TutorialTarget;

class Stand : public Component, public IDrop {
public:
    DependencyContainer* dependencyContainerSO = nullptr;
    PlayerStorage* playerStorageSO = nullptr;

    int StandIndex = 0;
    bool IsCompleted = false;
    // The world whose record keeps the stand when it stands in no location.
    eh::WorldType worldType = eh::WorldType::Basic;
    // One requirement of FireArtifact, as many as there are artifact points.
    BuildUpgradeResources Resources;
    std::vector<ArtifactPoint*> artifactPoints;
    TutorialTarget* tutorialTarget = nullptr;
    Node* iceCubeFirstLevel = nullptr;
    std::vector<IceCubeLevel> iceCubeLevels;
    StatusBar* statusBar = nullptr;
    Node* statusBarGround = nullptr;  // the bar's ground background
    Node* colliderClosed = nullptr;
    Node* colliderOpened = nullptr;
    Node* weaponPickUp = nullptr;
    Collider* weaponTrigger = nullptr;  // takes the hero's touch only while the stand is open
    Collider* dropTrigger = nullptr;    // the volume the hero's contact starts the drop with

    // Run time
    bool inDrop = false;  // one piece is on its way

    static constexpr float kLeaveDistance = 5.0f;
    static constexpr float kPayDistance = 2.0f;
    static constexpr float kStepSeconds = 0.05f;
    static constexpr float kEmptyWaitSeconds = 0.7f;

    void LoadStand();
    void Init() override;
    void StartDrop() override;
    void StopDrop() override;
    void SaveStand();
    void ChangeCompleteStatus(bool complete);
    void UpdateArtifacts();
    void LoadIceCube();

    int CollectedArtifacts() const;
    int PointCount() const { return static_cast<int>(artifactPoints.size()); }
    bool IsOpen() const { return CollectedArtifacts() >= PointCount(); }
    bool DropRunning() const;
    // The melting stage shown now (-1: the whole block or none).
    int ShownIceStage() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    LocationZones* Location() const;
    eh::WorldType RecordWorld() const;
    Node* Hero() const;
    float HeroDistance() const;
    bool JoystickAtRest() const;
    PlayerInventory* Inventory() const;
    void ShowGround(bool show);
    void ShowPoints(int collected);
    void CompleteTutorialTarget();
    void RefreshBar();
    void TakePiece(int requirement);
    void LaunchPiece(int requirement, int point);
    void PieceLanded(int requirement, int point);
    glm::vec3 ReferencePoint() const;
    Routine DropRoutine();

    RoutineHandle dropRoutine_;
    bool pieceOnItsWay_ = false;  // a taken piece has not landed yet, whatever stopped the routine
    // Column and flight callbacks outlive nothing: a stand destroyed meanwhile ignores them.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace eh
