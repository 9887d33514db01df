#pragma once

namespace eh {

// What the rest of the camp asks of its main gates: the day and night clock mends every fence
// section at daybreak, the main building hands its level on, and monsters count the gaps in the
// wall. The gates register themselves in the registry's `Gates` slot.
class IMainGates {
public:
    virtual ~IMainGates() = default;
    virtual void RepairFences() = 0;
    virtual void LevelUp(int level) = 0;
    // Fence sections broken now.
    virtual int GetDestructedCount() const = 0;
};

}  // namespace eh
