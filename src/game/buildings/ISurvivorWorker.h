#pragma once

#include "game/core/Enums.h"

namespace eh {

class Node;
class PlayerInventory;

// What a main storage needs of the survivors that work for it. Survivors implement it.
class ISurvivorWorker {
public:
    virtual ~ISurvivorWorker() = default;
    virtual PlayerInventory& WorkerInventory() = 0;
    virtual Node* WorkerPackagePoint() = 0;
    virtual Node* WorkerNode() = 0;
    virtual void StartSurvivour() = 0;
    // Back to mining (its load did not fit).
    virtual void ReturnToMine() = 0;
    // Pieces of its load that reached the stack, and pieces a full stack had no room for.
    virtual void Unloaded(eh::ResourceType /*resourceType*/, int /*count*/) {}
    virtual void Lost(eh::ResourceType /*resourceType*/, int /*count*/) {}
};

}  // namespace eh
