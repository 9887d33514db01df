#pragma once

namespace eh {

// Anything the hero pays into piece by piece while standing still next to it.
class IDrop {
public:
    virtual ~IDrop() = default;
    // Registers the target in the location's drop registry under its own volume.
    virtual void Init() = 0;
    virtual void StartDrop() = 0;
    virtual void StopDrop() = 0;
};

}  // namespace eh
