/*
 * Runs a scene: a tree of nodes owned from one hidden root, the lists of live components the frame
 * loop calls, and the systems and routines hooked to points of the frame. Tick drives all of it in
 * a fixed order and ends by flushing the destruction that Destroy and QueueComponentRemoval
 * deferred. Component hooks can change the tree and the lists while they are being walked, so
 * loops go by index, removed list slots are skipped, and compaction waits until no CallEach is
 * running.
 */
#include "engine/runtime/Scene.h"

#include <algorithm>

#include "engine/runtime/Time.h"

namespace eh {

// Scenes form a chain through previous_: the newest becomes current, and its destructor hands the
// role back. The root has no parent to take activation from, so it is switched on by hand.
Scene::Scene() : root_(std::make_unique<Node>(*this, "<root>")) {
    root_->activeInHierarchy_ = true;
    previous_ = current_;
    current_ = this;
}

// Runs the hooks while the tree is still whole and frees the nodes last. tearingDown_ comes first
// because it makes RegisterTicking refuse components that a hook enables on the way.
Scene::~Scene() {
    tearingDown_ = true;
    routines_.StopEverything();
    // Hooks may create or move nodes while the scene goes: walk by index.
    root_->activeInHierarchy_ = false;
    for (std::size_t i = 0; i < root_->children_.size(); ++i)
        root_->children_[i]->UpdateHierarchyActivation(false);
    root_->DestroyComponents();
    for (std::size_t i = 0; i < root_->children_.size(); ++i)
        NotifyDestroyed(root_->children_[i].get());
    root_->children_.clear();
    if (current_ == this) current_ = previous_;
}

// The parent's children_ owns the node, and the returned pointer is only a view of it. The
// activation flag is copied from the parent, so a node made under an inactive parent starts
// inactive.
Node* Scene::CreateNode(std::string name, Node* parent) {
    if (!parent) parent = root_.get();
    auto node = std::make_unique<Node>(*this, std::move(name));
    Node* raw = node.get();
    raw->parent_ = parent;
    parent->children_.push_back(std::move(node));
    raw->activeInHierarchy_ = parent->activeInHierarchy_;
    return raw;
}

// The pending flag keeps a node from being queued twice. Null and the root are ignored.
void Scene::Destroy(Node* node) {
    if (!node || node == root_.get() || node->destroyPending_) return;
    node->destroyPending_ = true;
    pendingDestroy_.push_back(node);
}

void Scene::DestroyImmediate(Node* node) {
    if (!node || node == root_.get()) return;
    // Taken off the queue first, or FlushDestroyed would later reach a deleted node.
    std::erase(pendingDestroy_, node);
    DestroyNow(node);
}

// Deactivation, component removal and listeners all run while the node is still linked to its
// parent; only then is it cut out and deleted.
void Scene::DestroyNow(Node* node) {
    // Nodes queued below this one go with it.
    std::erase_if(pendingDestroy_, [node](Node* n) { return n->IsChildOf(node); });
    node->UpdateHierarchyActivation(false);
    node->DestroyComponents();
    NotifyDestroyed(node);
    Node* parent = node->parent_;
    auto& siblings = parent->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [node](auto& n) { return n.get() == node; });
    if (it != siblings.end()) {
        // Keeps the node alive until the end of this block: the filter below still reads c->node_
        // and its parents. It also drops components that are about to die with their nodes, so
        // FlushDestroyed does not touch them.
        std::unique_ptr<Node> doomed = std::move(*it);
        siblings.erase(it);
        std::erase_if(pendingComponentRemoval_,
                      [&](Component* c) { return c->node_ == node || c->node_->IsChildOf(node); });
    }
}

int Scene::AddDestroyListener(std::function<void(Node*)> listener) {
    // Listeners and systems draw on the same counter, so an id never names one of each.
    const int id = nextSystemId_++;
    destroyListeners_.emplace_back(id, std::move(listener));
    return id;
}

void Scene::RemoveDestroyListener(int id) {
    std::erase_if(destroyListeners_, [id](const auto& l) { return l.first == id; });
}

void Scene::NotifyDestroyed(Node* node) {
    if (destroyListeners_.empty()) return;
    // Children are reported before their parent.
    for (const auto& child : node->children_)
        NotifyDestroyed(child.get());
    for (std::size_t i = 0; i < destroyListeners_.size(); ++i)
        destroyListeners_[i].second(node);
}

// Takes the component out of service now but leaves the memory to FlushDestroyed, so code further
// up the call stack may still be inside one of its methods. OnDisable runs only for a live
// component, OnDestroy only for one that was awoken.
void Scene::QueueComponentRemoval(Component* c) {
    const bool awoken = c->awoken_;
    c->destroyed_ = true;  // first: no re-enabling, no new routines, no second OnDestroy
    if (c->live_) {
        c->live_ = false;
        UnregisterTicking(c);
        c->OnDisable();
    }
    routines_.StopAll(c);
    if (awoken) c->OnDestroy();
    // OnDestroy may have started a routine with this component as owner, so they are stopped once
    // more.
    routines_.StopAll(c);
    pendingComponentRemoval_.push_back(c);
}

void Scene::FlushDestroyed() {
    // DestroyNow can both shorten and extend the queue, so the front is read afresh each time
    // instead of iterating.
    while (!pendingDestroy_.empty()) {
        Node* node = pendingDestroy_.front();
        pendingDestroy_.erase(pendingDestroy_.begin());
        DestroyNow(node);
    }
    if (!pendingComponentRemoval_.empty()) {
        for (Component* c : pendingComponentRemoval_) {
            auto& list = c->node_->components_;
            std::erase_if(list, [c](auto& owned) { return owned.get() == c; });
        }
        pendingComponentRemoval_.clear();
    }
}

void Scene::RegisterTemplate(const std::string& name, NodeBuilder builder) {
    templates_[name] = std::move(builder);
}

bool Scene::HasTemplate(const std::string& name) const {
    return templates_.count(name) != 0;
}

// Returns null for an unknown name. The builder works under an inactive holder; SetParent then
// moves the finished node to its real place, and the empty holder is deleted.
Node* Scene::Instantiate(const std::string& templateName, Node* parent) {
    auto it = templates_.find(templateName);
    if (it == templates_.end()) return nullptr;
    // Build while detached from activation so that Awake and OnEnable run once, on the whole tree.
    Node* holder = CreateNode("<building>", nullptr);
    holder->SetActive(false);
    Node* node = CreateNode(templateName, holder);
    it->second(*node);
    node->SetParent(parent ? parent : root_.get(), false);
    DestroyImmediate(holder);
    return node;
}

// Depth first, parents before children: a match deep under the first child wins over a match that
// is the second child. The starting node itself is not tested.
static Node* FindIn(const Node& node, std::string_view name) {
    for (const auto& child : node.Children()) {
        if (child->name == name) return child.get();
        if (Node* found = FindIn(*child, name)) return found;
    }
    return nullptr;
}

Node* Scene::FindNode(std::string_view name) const {
    return FindIn(*root_, name);
}

static void CollectTagged(const Node& node, std::string_view tag, std::vector<Node*>& out) {
    for (const auto& child : node.Children()) {
        if (child->tag == tag) out.push_back(child.get());
        CollectTagged(*child, tag, out);
    }
}

std::vector<Node*> Scene::FindNodesWithTag(std::string_view tag) const {
    std::vector<Node*> out;
    CollectTagged(*root_, tag, out);
    return out;
}

int Scene::AddSystem(Phase phase, std::function<void(float)> step) {
    const int id = nextSystemId_++;
    systems_[static_cast<int>(phase)].push_back(System{id, std::move(step)});
    return id;
}

// An id does not tell its phase, so every phase is searched; an unknown id changes nothing.
void Scene::RemoveSystem(int id) {
    for (auto& list : systems_)
        std::erase_if(list, [id](const System& s) { return s.id == id; });
}

void Scene::RunSystems(Phase phase, float dt) {
    auto& list = systems_[static_cast<int>(phase)];
    for (std::size_t i = 0; i < list.size(); ++i)
        list[i].step(dt);
}

// ---------------------------------------------------------------- ticking list

void Scene::RegisterTicking(Component* c) {
    // The registered_ flag makes repeated calls harmless, which keeps liveComponents_ and
    // transformListeners_ balanced with UnregisterTicking.
    if (tearingDown_ || c->registered_) return;
    c->registered_ = true;
    ++liveComponents_;
    if (c->hooks_ & kUpdateHook) updating_.Add(c);
    if (c->hooks_ & kLateUpdateHook) lateUpdating_.Add(c);
    if (c->hooks_ & kFixedUpdateHook) fixedUpdating_.Add(c);
    if (c->hooks_ & kTransformChangedHook) ++c->node_->transformListeners_;
    if (!c->started_) pendingStart_.Add(c);
}

void Scene::UnregisterTicking(Component* c) {
    if (!c->registered_) return;
    c->registered_ = false;
    --liveComponents_;
    updating_.Remove(c);
    lateUpdating_.Remove(c);
    fixedUpdating_.Remove(c);
    if (c->hooks_ & kTransformChangedHook) --c->node_->transformListeners_;
    pendingStart_.Remove(c);
}

// CallEach walks by position, so slots must not shift while tickDepth_ shows a walk in progress.
void Scene::CompactTicking() {
    if (tickDepth_ != 0) return;
    updating_.Compact();
    lateUpdating_.Compact();
    fixedUpdating_.Compact();
}

void Scene::RunPendingStarts() {
    // Start may enable further components; they join the list and start in the same pass.
    for (std::size_t i = 0; i < pendingStart_.Size(); ++i) {
        Component* c = pendingStart_.At(i);
        if (!c) continue;
        // Unlisted and marked before the call: if Start disables and re-enables its own component,
        // RegisterTicking sees started_ and does not queue it again.
        pendingStart_.Remove(c);
        c->started_ = true;
        c->Start();
    }
    pendingStart_.Compact();
}

void Scene::CallEach(ComponentList& list, void (Component::*hook)()) {
    ++tickDepth_;
    // The count is fixed up front, so components added during the walk wait for a later one. The
    // started_ test holds back those still waiting for Start: one enabled during Update gets no
    // LateUpdate until the next frame.
    const std::size_t count = list.Size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = list.At(i);
        if (c && c->started_) (c->*hook)();
    }
    --tickDepth_;
}

// ---------------------------------------------------------------- frame loop

void Scene::RunFixedSteps() {
    fixedAccumulator_ += Time::deltaTime;
    const float frameDelta = Time::deltaTime;
    int steps = 0;
    // Spends the accumulated time in whole steps and carries the rest over: with a step of 0.02, a
    // frame of 0.05 runs two steps and leaves 0.01. The small tolerance stops rounding from
    // delaying a step that is due.
    while (fixedAccumulator_ + 1e-6 >= Time::fixedDeltaTime && steps < maxFixedStepsPerFrame) {
        fixedAccumulator_ -= Time::fixedDeltaTime;
        ++steps;
        Time::fixedTime += Time::fixedDeltaTime;
        // Inside a step deltaTime reads as the step length; the frame's own value is put back
        // afterwards for Update.
        Time::deltaTime = Time::fixedDeltaTime;
        Time::inFixedStep = true;
        CallEach(fixedUpdating_, &Component::FixedUpdate);
        RunSystems(Phase::Physics, Time::fixedDeltaTime);
        routines_.ResumePhysicsStep();
        Time::inFixedStep = false;
        Time::deltaTime = frameDelta;
    }
    // A frame at the 1/3 s cap would need 16 steps of 0.02; with the limit at 8, 0.16 s is
    // simulated and the rest discarded, so a slow frame does not burden the next.
    if (steps == maxFixedStepsPerFrame) fixedAccumulator_ = 0.0;  // drop time we cannot catch up on
    CompactTicking();
}

void Scene::Tick(float realDelta) {
    if (realDelta < 0.0f) realDelta = 0.0f;
    ++Time::frameCount;
    Time::unscaledDeltaTime = realDelta;
    // The cap applies before the scale: a 1 s stall at scale 2 gives 2/3 s. unscaledTime still
    // receives the full second.
    Time::deltaTime = std::min(realDelta, Time::maximumDeltaTime) * Time::timeScale;
    Time::time += Time::deltaTime;
    Time::unscaledTime += realDelta;

    RunSystems(Phase::Input, realDelta);
    RunPendingStarts();
    RunFixedSteps();
    // Components enabled during the fixed steps get their Start before this frame's Update.
    RunPendingStarts();

    CallEach(updating_, &Component::Update);
    routines_.ResumeFrameWaits();
    CallEach(lateUpdating_, &Component::LateUpdate);
    CompactTicking();

    RunSystems(Phase::AfterLateUpdate, Time::deltaTime);
    RunSystems(Phase::Render, realDelta);
    RunSystems(Phase::EndOfFrame, realDelta);
    routines_.ResumeEndOfFrame();
    // Last, so systems and end-of-frame routines still see nodes destroyed during this frame.
    FlushDestroyed();
    CompactTicking();
}

}  // namespace eh
