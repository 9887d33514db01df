#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/runtime/Component.h"

namespace eh {

class DependencyContainer;

// The on-screen joystick as the game reads it: two axes in -1..1, their direction vector and whether
// a drag is under way. The pointer, the keyboard and scripts write it; the hero reads it.
//
// Something in front of it (an open building panel's background) blocks it: while anything blocks it
// the stick stays at rest and every input is ignored.
class Joystick : public Component {
public:
    DependencyContainer* dependencyContainerSO = nullptr;

    float Horizontal() const { return direction_.x; }
    float Vertical() const { return direction_.y; }
    glm::vec2 Direction() const { return direction_; }
    bool IsDrag() const { return drag_; }
    // The direction's squared length is below 1e-10.
    bool AtRest() const { return glm::dot(direction_, direction_) < 1e-10f; }

    // Axes are clamped to the unit circle. Ignored while blocked.
    void SetInput(const glm::vec2& direction, bool drag);
    void Reset();

    // Blocking releases the stick; each blocker unblocks for itself (a second Block by the same one
    // counts once).
    void Block(const void* by);
    void Unblock(const void* by);
    bool IsBlocked() const { return !blockers_.empty(); }
    bool IsBlockedBy(const void* by) const;

    void Awake() override;
    void OnDestroy() override;

private:
    glm::vec2 direction_{0.0f};
    bool drag_ = false;
    std::vector<const void*> blockers_;
};

}  // namespace eh
