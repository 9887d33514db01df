#pragma once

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
};

}  // namespace eh
