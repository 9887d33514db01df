#pragma once

#include <cstdint>

#include "engine/runtime/ComponentHooks.h"
#include "engine/runtime/ComponentList.h"
#include "engine/runtime/Routine.h"

namespace eh {

class Node;
class Scene;
class Collider;

// A behaviour attached to one node. The hooks follow the node's life:
// Awake (first activation), OnEnable / OnDisable (each activation change), Start (before the first
// Update), Update, FixedUpdate (each 50 Hz step), LateUpdate (after every frame's updates),
// OnDestroy. Trigger hooks come from the physics world for volumes on this node.
// The frame loop calls Update, LateUpdate and FixedUpdate only on components whose type overrides
// them (see HooksOf), so a component without them costs nothing per frame.
class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    Node& GetNode() const { return *node_; }
    Node* node() const { return node_; }
    Scene& GetScene() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    // Enabled and on a node that is active in the hierarchy.
    bool IsActiveAndEnabled() const;

    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle& handle);
    void StopAllRoutines();
    bool IsRoutineRunning(RoutineHandle handle) const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    // This node's world transform may have changed (it or a parent moved, turned or scaled). Called
    // while the change spreads down the hierarchy: note it, do not move nodes here.
    virtual void OnTransformChanged() {}
    // This node was put on another layer (Node::SetLayer).
    virtual void OnLayerChanged() {}

private:
    friend class Node;
    friend class Scene;
    friend class RoutineScheduler;
    friend class ComponentList;

    Node* node_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;        // OnEnable ran and OnDisable has not
    bool registered_ = false;  // on the scene's lists
    bool destroyed_ = false;
    std::uint8_t hooks_ = 0;  // ComponentHook bits of its type, set by Node::AddComponent
    ComponentListPositions listPositions_ = OnNoList();
    std::uint32_t routineCount_ = 0;
};

}  // namespace eh
