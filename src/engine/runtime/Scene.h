#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/runtime/Node.h"
#include "engine/runtime/Routine.h"

namespace eh {

// Builds the nodes and components of a template (the equivalent of a prefab) under a fresh root.
using NodeBuilder = std::function<void(Node& root)>;

// The scene and its frame loop. One frame:
//   input → fixed steps (FixedUpdate, physics and trigger reports, NextPhysicsStep waits) → Start →
//   Update → routines → LateUpdate → after-update systems (tweens) → render → end-of-frame waits →
//   deferred destruction.
class Scene {
public:
    enum class Phase { Input, Physics, AfterLateUpdate, Render, EndOfFrame, Count };

    Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    // The scene the running loop drives (the most recently created one that still lives).
    static Scene* Current() { return current_; }

    Node* CreateNode(std::string name, Node* parent = nullptr);
    // Destruction happens at the end of the frame; until then the node goes on as before.
    void Destroy(Node* node);
    void DestroyImmediate(Node* node);

    // Templates
    void RegisterTemplate(const std::string& name, NodeBuilder builder);
    bool HasTemplate(const std::string& name) const;
    // Builds the template under parent (nullptr: the scene root); the copy is active unless the
    // builder deactivated its root.
    Node* Instantiate(const std::string& templateName, Node* parent = nullptr);

    // Top-level nodes
    Node& Root() { return *root_; }
    Node* FindNode(std::string_view name) const;  // searches every node, active or not
    std::vector<Node*> FindNodesWithTag(std::string_view tag) const;

    // Routines not owned by a component (asynchronous delays)
    RoutineScheduler& Routines() { return routines_; }
    RoutineHandle StartAsync(Routine routine) { return routines_.Start(nullptr, std::move(routine)); }

    // Services attached to the scene's frame (physics, tweens, renderer, input).
    int AddSystem(Phase phase, std::function<void(float)> step);
    void RemoveSystem(int id);

    // Called for every node of a destroyed subtree just before it is deleted (tweens, physics and
    // renderers forget their targets here).
    int AddDestroyListener(std::function<void(Node*)> listener);
    void RemoveDestroyListener(int id);

    // Runs one frame with the given real-time delta in seconds.
    void Tick(float realDeltaSeconds);
    // Components enabled on active nodes (those the frame loop may call).
    std::size_t UpdatingComponentCount() const { return liveComponents_; }
    // Live components waiting for their Start.
    std::size_t PendingStartCount() const { return pendingStart_.Count(); }
    int maxFixedStepsPerFrame = 8;
    // Whether anything is drawn (a headless run draws nothing); what only feeds the renderer
    // (particle sprites) is then not written.
    void SetVisualsShown(bool shown) { visualsShown_ = shown; }
    bool VisualsShown() const { return visualsShown_; }

private:
    friend class Node;
    friend class Component;

    struct System {
        int id;
        std::function<void(float)> step;
    };

    void RegisterTicking(Component* c);
    void UnregisterTicking(Component* c);
    void CompactTicking();
    void RunPendingStarts();
    void CallEach(ComponentList& list, void (Component::*hook)());
    void RunSystems(Phase phase, float dt);
    void RunFixedSteps();
    void FlushDestroyed();
    void DestroyNow(Node* node);
    void QueueComponentRemoval(Component* c);

    static inline Scene* current_ = nullptr;
    Scene* previous_ = nullptr;

    std::unique_ptr<Node> root_;
    RoutineScheduler routines_;
    std::unordered_map<std::string, NodeBuilder> templates_;
    std::vector<System> systems_[static_cast<int>(Phase::Count)];
    int nextSystemId_ = 1;

    // Live components by the hooks they have, in the order they went live.
    ComponentList updating_{ComponentListKind::Update};
    ComponentList lateUpdating_{ComponentListKind::LateUpdate};
    ComponentList fixedUpdating_{ComponentListKind::FixedUpdate};
    // Live components whose Start has not run yet; nothing else, so an idle frame finds it empty.
    ComponentList pendingStart_{ComponentListKind::PendingStart};
    std::size_t liveComponents_ = 0;
    int tickDepth_ = 0;
    std::vector<Node*> pendingDestroy_;
    std::vector<std::pair<int, std::function<void(Node*)>>> destroyListeners_;
    void NotifyDestroyed(Node* node);
    std::vector<Component*> pendingComponentRemoval_;
    double fixedAccumulator_ = 0.0;
    bool tearingDown_ = false;
    bool visualsShown_ = true;
};

}  // namespace eh
