#pragma once

namespace eh {

// The artifact box a zone waits behind: while the box is closed the zone stays hidden and its
// opening is not kept.
class IParentArtifactBox {
public:
    virtual ~IParentArtifactBox() = default;
    virtual bool BoxClosed() const = 0;
};

}  // namespace eh
