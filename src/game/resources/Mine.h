#pragma once

#include <glm/glm.hpp>

#include "engine/runtime/Component.h"
#include "game/contracts/IMine.h"
#include "game/core/Enums.h"
#include "game/resources/MineMotion.h"

namespace eh {

class DependencyContainer;
class GameStorage;
class BoosterStorage;
class Collider;

// An ordinary mine: takes fullHealth hits, shakes on each, is destructed at 0 and restored later.
class Mine : public Component, public IMine {
public:
    DependencyContainer* dependencyContainerSO = nullptr;
    GameStorage* GameStorageSO = nullptr;
    BoosterStorage* boosterStorageSO = nullptr;
    int health = 3;
    int fullHealth = 3;
    ParticleType particleTypeDamaged = ParticleType::TreeDamaged;
    glm::vec3 particleDamagedOffset{0.0f};
    SoundType hitSound = SoundType::AxeWood;
    Collider* mineCollider = nullptr;
    Node* bodyContainer = nullptr;
    Node* circleTarget = nullptr;
    Node* packageTarget = nullptr;
    int zoneIndex = -1;  // authored: the zone the mine belongs to

    int StartMine(int countDamage, Node* package, bool player) override;
    void Destruct() override;
    void Restore() override;
    void EnableCircleTarget(bool on) override;
    void PlaySoundMining() override;
    void ResetMine();

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    virtual void PrepareToGenerationNewWorld();
    virtual void OnDestructed() {}
    virtual void OnMine();
    void StartIdleMotion();
    void TryDropBooster();

private:
    // Its endless idle shake only runs while the mine is active in the hierarchy (nobody sees a
    // mine in a locked zone); it starts again from the body's rest pose when the mine comes back.
    MineMotion motion_;
};

}  // namespace eh
