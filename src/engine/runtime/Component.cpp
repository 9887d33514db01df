/*
 * Connects a component to the scene its node belongs to. SetEnabled changes live_ and the ticking
 * registration together, then calls the matching hook. The routine methods pass the component to
 * the scene's scheduler as owner, which is how StopAllRoutines finds them again.
 */
#include "engine/runtime/Component.h"

#include "engine/runtime/Node.h"
#include "engine/runtime/Scene.h"

namespace eh {

Scene& Component::GetScene() const {
    return node_->GetScene();
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && node_ && node_->ActiveInHierarchy() && !destroyed_;
}

void Component::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    // Before Awake, activation enables it in order; after destruction nothing does.
    if (!node_ || !node_->ActiveInHierarchy() || destroyed_ || !awoken_) return;
    Scene& scene = node_->GetScene();
    if (value && !live_) {
        // Set before the hook runs, so a nested SetEnabled sees the true state: disabling inside
        // OnEnable runs OnDisable once, then returns here.
        live_ = true;
        scene.RegisterTicking(this);
        OnEnable();
    } else if (!value && live_) {
        live_ = false;
        scene.UnregisterTicking(this);
        OnDisable();
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (destroyed_ || !node_ || !node_->ActiveInHierarchy()) return {};  // inactive objects run none
    return node_->GetScene().Routines().Start(this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle& handle) {
    if (node_) node_->GetScene().Routines().Stop(handle);
    handle = {};
}

void Component::StopAllRoutines() {
    if (node_) node_->GetScene().Routines().StopAll(this);
}

bool Component::IsRoutineRunning(RoutineHandle handle) const {
    return node_ && node_->GetScene().Routines().IsRunning(handle);
}

}  // namespace eh
