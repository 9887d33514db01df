#pragma once

namespace eh {

// What the rest of the camp asks of the main gates: at daybreak every fence section is mended, and
// raiders look for a gap in the wall. The gates register themselves in the registry's `Gates` slot.
class IMainGates {
public:
    virtual ~IMainGates() = default;
    virtual void RepairFences() = 0;
    // Fence sections broken now.
    virtual int GetDestructedCount() const = 0;
};

}  // namespace eh
