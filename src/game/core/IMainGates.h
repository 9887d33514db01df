#pragma once

namespace eh {

// What the day and night clock asks of the camp's main gates: at daybreak every fence section is
// mended. The gates register themselves in the registry's `Gates` slot.
class IMainGates {
public:
    virtual ~IMainGates() = default;
    virtual void RepairFences() = 0;
};

}  // namespace eh
