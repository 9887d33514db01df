#pragma once

#include "engine/runtime/Component.h"
#include "game/core/Enums.h"

namespace eh {

class BoosterStorage;
class BuildsStorage;
class Collider;
class IBuild;
class DependencyContainer;
class LocationsStorage;
class PlayerStorage;
class StatusBarPortal;
class TutorialTarget;
struct SharedAssets;

// The way into another world: the hero steps into its volume, the reload panel comes up, every
// monster still out goes back to its pool, and after `durationAfterLoad` seconds the world of
// `worldType` is loaded through the same sequence as a start. Each world keeps its own record.
class Portal : public Component {
public:
    PlayerStorage* playerStorageSO = nullptr;
    BoosterStorage* boosterStorageSO = nullptr;
    DependencyContainer* dependencyContainerSO = nullptr;
    LocationsStorage* locationsStorageSO = nullptr;
    BuildsStorage* buildsStorageSO = nullptr;
    float durationAfterLoad = 0.2f;
    eh::WorldType worldType = eh::WorldType::Basic;
    TutorialTarget* tutorialTarget = nullptr;
    // A portal that belongs to a building opens once the building has this level; without one set,
    // the building is the one the portal's node stands under.
    int openFromLevel = 0;
    IBuild* portalBuild = nullptr;
    // The rising panel in front of the ring; none for a portal without one.
    StatusBarPortal* statusBar = nullptr;

    // Puts a portal with a trigger volume of that radius on the node.
    static Portal* Create(Node& node, float radius, const SharedAssets& assets);

    void PlayerEnter();
    bool Travelling() const { return loadIn_ >= 0.0f; }
    bool IsOpen() const;

    void OnTriggerEnter(Collider& other) override;
    void Update() override;

private:
    void LoadDestination();
    void PreparedToLoad();
    void UpdateStatusBar();

    float loadIn_ = -1.0f;   // seconds until the load; negative while no trip is on
    int barShowsOpen_ = -1;  // whether the panel's texts were written for an open portal; -1: not yet
};

}  // namespace eh
