#pragma once

#include <glm/gtc/quaternion.hpp>

#include "game/quests/QuestDelivery.h"

namespace eh {

class Collider;
class Node;

// Deliver resources: once the whole price has arrived the cage door swings open and the key
// inside can be taken.
class QuestCage : public QuestDelivery {
public:
    Node* doorCage = nullptr;
    Collider* boxColliderCage = nullptr;
    Node* positionPlayParticlCage = nullptr;
    ParticleType particlOpenDoorType = ParticleType::SpiderBurying;
    float powerRotationAtOY = 120.0f;

    QuestCage() {
        QuestType = eh::QuestType::QuestCage;
        spinsKeyAtLevelStart = true;
    }

    void Load() override;
    void StartDrop() override;
    void UpdateCage();
    bool DoorOpen() const { return doorOpen_; }

    void Awake() override;
    void Update() override;

protected:
    void Delivered() override;
    bool CountsOnArrival() const override { return true; }

private:
    void Completed();
    void OpenDoor();
    void CloseDoor();
    void PlayDoorParticle();

    glm::quat doorTarget_{1.0f, 0.0f, 0.0f, 0.0f};
    bool doorOpen_ = false;
};

}  // namespace eh
