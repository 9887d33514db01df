#pragma once

// EnemiesDetector: a trigger volume that reports every monster staying inside it, on every physics
// step.

#include "engine/runtime/Component.h"

namespace eh {

class Collider;
class IEnemy;

class EnemiesDetector : public Component {
public:
    Collider* EnemiesTrigger = nullptr;  // found on its own object at creation when not set

    void Awake() override;
    void OnTriggerEnter(Collider& other) override { Detect(other); }
    void OnTriggerStay(Collider& other) override { Detect(other); }

protected:
    virtual void OnEnemyDetected(IEnemy* /*enemy*/) {}

private:
    void Detect(Collider& other);
};

}  // namespace eh
