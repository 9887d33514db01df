#pragma once

#include "game/quests/QuestDelivery.h"

namespace eh {

class Collider;
class Node;

// Deliver resources: the column over the key sinks into the ground a section at a time, and once
// the whole price is in it goes down for good and frees the key.
class QuestColumn : public QuestDelivery {
public:
    Collider* boxCollider = nullptr;
    Node* body = nullptr;
    Node* positionPlayParticl = nullptr;
    ParticleType particlType = ParticleType::SpiderBurying;
    float heightColumn = 4.1f;
    int section = 6;

    QuestColumn() {
        QuestType = eh::QuestType::QuestColumn;
        spinsKeyAtLevelStart = true;
    }

    void Load() override;
    void UpdateColumn();
    // How deep the column stands (and is heading) now.
    float TargetDepth() const { return targetDepth_; }
    bool Sinking() const { return sinking_; }
    // The depth of the last section whose band holds `collected`; below 0 when none does (less
    // than one section delivered).
    float SectionDepth(int collected) const;

    void Awake() override;
    void Update() override;

protected:
    void Delivered() override;
    bool CountsOnArrival() const override { return false; }

private:
    void MoveColumn();
    void MoveColumnDown();
    void Completed();
    void PlaySinkParticle();
    Routine CompleteAfterSinking();

    float targetDepth_ = 0.0f;
    bool sinking_ = false;
};

}  // namespace eh
