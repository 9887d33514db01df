#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/physics/PhysicsLayers.h"
#include "engine/runtime/Component.h"

namespace eh {

class DependencyContainer;
class GameStorage;
class Collider;
class IMine;
class PhysicsWorld;

// The hero's list of mines nearby, fed by a detection sphere that is pulsed every 0.2 s so that
// what already overlaps it is reported again.
class MineDetector : public Component {
public:
    enum class RadiusMining { Currency = 0, Min = 1 };

    DependencyContainer* dependencyContainerSO = nullptr;
    GameStorage* gameStorageSO = nullptr;
    LayerMask blockMineLayerMask = 0;
    Collider* sphereCollider = nullptr;
    std::vector<IMine*> Mines;

    float ColliderRadius() const;
    void SetColliderRadius(float radius);
    bool InRange(const IMine* mine, RadiusMining which) const;
    // At least one listed mine is minable from where the hero stands.
    bool AvialableMine() const;
    bool MinableFromHere(const IMine* mine) const;
    void StartCheck();
    void StopCheckMines();

    float MineAngle() const;
    float MinRadiusMining() const;
    float MaxRadiusMining() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    Routine CheckRoutine();
    IMine* Lookup(Collider& other) const;
    bool InGame() const;
    RoutineHandle check_;
};

// Whether a ray from `from` along `direction` (normalised), 1 unit long, hits a blocking layer.
bool MineRayBlocked(PhysicsWorld* world, const glm::vec3& from, const glm::vec3& direction, LayerMask mask);
// Unsigned angle in degrees between two directions.
float AngleBetween(const glm::vec3& a, const glm::vec3& b);

}  // namespace eh
