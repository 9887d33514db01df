#pragma once

#include <glm/glm.hpp>

#include "engine/runtime/Component.h"
#include "engine/runtime/Routine.h"

namespace eh {

class DependencyContainer;
class GameStorage;
class IMine;
class Node;
class PlayerStorage;
class TutorialTarget;

// The arrow at the hero's feet that points at the tutorial's current target, or, while the hero
// lacks a resource for it, at the nearest mine of that resource with the mine's ring lit.
class PlayerTutorialArrow : public Component {
public:
    DependencyContainer* dependencyContainerSO = nullptr;
    PlayerStorage* playerStorageSO = nullptr;
    GameStorage* gameStorageSO = nullptr;
    Node* arrowContainer = nullptr;  // the arrow model
    Node* arrowImage = nullptr;      // the part that shakes when the player toggles the arrow
    Node* playerTransform = nullptr;
    TutorialTarget* CurrencyTarget = nullptr;
    IMine* currencyMine = nullptr;
    Node* currencyTargetTransform = nullptr;
    bool notLocationTarget = false;
    // Nearer than this the arrow hides: the hero is there.
    float hideDistance = 2.0f;
    float checkPeriod = 0.1f;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    void RefreshTarget();
    void StartChecker();
    void PlayParticleArrow();
    // One pass of the check routine.
    void CheckTarget();
    bool ArrowShown() const;

private:
    Routine CheckRoutine();
    void LevelStarted();
    void PointAtLackingResource(TutorialTarget& target);
    void ForgetMine();
    void ApplyWorldColour();
    bool InGame() const;

    RoutineHandle checker_;
};

}  // namespace eh
