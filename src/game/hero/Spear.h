#pragma once

// Spear: one thrown spear. It flies from its attacker to a monster on the attacker's height curve,
// sticks into the nearest bone of the first living monster it touches and deals the throw's damage,
// or lands beside its target; 3 s later it goes back to its pool.

#include <vector>

#include <glm/glm.hpp>

#include "engine/runtime/Component.h"
#include "game/core/CombatEnums.h"

namespace eh {

class AnimationCurve;
class Attacker;
class Collider;
class DependencyContainer;
class IEnemy;
class Node;

class Spear : public Component {
public:
    DependencyContainer* dependencyContainerSO = nullptr;
    bool IsBusy = false;  // flying or stuck
    bool Used = false;    // has hit or landed: deals no more damage
    Collider* spearCollider = nullptr;
    std::vector<Node*> spearLevels;  // one model per level; exactly one is shown
    const AnimationCurve* currencyShootCurve = nullptr;
    glm::vec3 moveFrom{0.0f};
    Node* moveTo = nullptr;
    int currencyDamage = 0;
    AttackerType attackerType = AttackerType::None;

    // Where a free spear waits, and who threw it (set by the attacker that made it).
    Node* spearContainer = nullptr;
    Attacker* owner = nullptr;

    static constexpr float kLandingDistance = 0.6f;
    static constexpr float kApproachRate = 0.6f;
    static constexpr float kVanishSeconds = 3.0f;

    // The attacker has already put the spear at its throwing point.
    void Shoot(const glm::vec3& fromPos, Node* toPos, const AnimationCurve& shootCurve, int damage, int level,
               AttackerType type);
    void ChangeSpearLevel(int level);
    void Reserve();
    void StartDisolveSpear();
    // Busy with neither a flight nor a vanish running: left in a monster that was put away.
    bool Stranded() const;

    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;

private:
    void StickInto(IEnemy& enemy);
    Node* NearestBone(const IEnemy& enemy) const;

    Routine Flight();
    Routine Vanish();

    RoutineHandle flight_;
    RoutineHandle vanish_;
};

}  // namespace eh
