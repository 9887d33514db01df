/*
 * Runs coroutines in reusable slots, each resumed by the pass that matches what it waits for.
 * Start runs a routine at once up to its first wait, where Suspend records the wait in its slot;
 * the Resume passes then look through the slots and continue those that are due. Release is the
 * single way out, and puts off destruction while the routine is on the call stack.
 */
#include "engine/runtime/Routine.h"

#include "engine/runtime/Component.h"
#include "engine/runtime/Time.h"

namespace eh {

namespace {
constexpr double kWakeEpsilon = 1e-5;
}

namespace detail {

void Suspend(RoutineContext* ctx, std::coroutine_handle<> h, WaitKind kind, double wakeAt) {
    ctx->current = h;
    ctx->kind = kind;
    ctx->wakeAt = wakeAt;
    // An Until wait must set its own condition after this call; with none, Wakes stays false.
    ctx->until = nullptr;
    ctx->registeredFrame = Time::frameCount;
    RoutineScheduler* s = ctx->scheduler;
    if (kind == WaitKind::EndOfFrame) ctx->registeredPass = s->endOfFramePass_;
    if (kind == WaitKind::PhysicsStep) ctx->registeredPass = s->physicsPass_;
}

double GameClock() {
    return Time::time;
}
double RealClock() {
    return Time::unscaledTime;
}

}  // namespace detail

RoutineScheduler::~RoutineScheduler() {
    // Release writes to the owner of each routine left, so those components must still exist here.
    StopEverything();
}

std::uint32_t RoutineScheduler::Allocate() {
    std::uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(contexts_.size());
        contexts_.emplace_back();
    }
    RoutineContext& ctx = contexts_[index];
    // The generation outlives the reset so that old handles go stale: a slot last used at
    // generation 3 returns as 4, and IsRunning rejects a handle holding 3.
    const std::uint32_t generation = ctx.generation + 1;
    ctx = RoutineContext{};
    ctx.generation = generation;
    ctx.inUse = true;
    ctx.scheduler = this;
    ++live_;
    return index;
}

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
    if (!routine.Valid()) return {};
    const std::uint32_t index = Allocate();
    RoutineContext& ctx = contexts_[index];
    Routine::Handle h = routine.Release();
    h.promise().context = &ctx;
    ctx.root = h;
    ctx.current = h;
    ctx.owner = owner;
    if (owner) ++owner->routineCount_;
    // Taken before Resume, since the routine may finish there and its slot be given to another.
    const RoutineHandle handle{index, ctx.generation};
    Resume(index);
    return handle;
}

void RoutineScheduler::Resume(std::uint32_t index) {
    const std::int64_t previous = running_;
    running_ = index;
    RoutineContext& ctx = contexts_[index];  // a deque keeps it in place while others start
    // Tells Release that this coroutine is executing and must not be destroyed yet; the check
    // below finishes the job.
    ++ctx.resumeDepth;
    ctx.kind = WaitKind::None;
    ctx.current.resume();
    --ctx.resumeDepth;
    running_ = previous;
    if (ctx.resumeDepth == 0 && (ctx.done || ctx.stopRequested)) Release(index);
}

void RoutineScheduler::Release(std::uint32_t index) {
    RoutineContext& ctx = contexts_[index];
    if (!ctx.inUse) return;
    // The owner lets go at once: it may be gone before a running routine reaches its next wait.
    if (ctx.owner) {
        --ctx.owner->routineCount_;
        ctx.owner = nullptr;
    }
    if (ctx.resumeDepth > 0) {
        ctx.stopRequested = true;  // destroyed once it is off the call stack
        return;
    }
    // The slot is emptied before destroy(), because destructors in the coroutine may call back
    // into the scheduler and even reuse it.
    std::coroutine_handle<> root = ctx.root;
    ctx.inUse = false;
    ctx.root = {};
    ctx.current = {};
    ctx.until = nullptr;
    --live_;
    free_.push_back(index);
    if (root) root.destroy();  // destroys the nested routines it awaits as well
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    if (!IsRunning(handle)) return;
    Release(handle.index);
}

void RoutineScheduler::StopAll(Component* owner) {
    if (!owner || owner->routineCount_ == 0) return;
    for (std::uint32_t i = 0; i < contexts_.size() && owner->routineCount_ > 0; ++i) {
        RoutineContext& ctx = contexts_[i];
        if (ctx.inUse && ctx.owner == owner) Release(i);
    }
}

void RoutineScheduler::StopEverything() {
    for (std::uint32_t i = 0; i < contexts_.size(); ++i)
        if (contexts_[i].inUse) Release(i);
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    if (!handle.Valid() || handle.index >= contexts_.size()) return false;
    const RoutineContext& ctx = contexts_[handle.index];
    return ctx.inUse && ctx.generation == handle.generation && !ctx.done && !ctx.stopRequested;
}

bool RoutineScheduler::Wakes(const RoutineContext& ctx) const {
    if (ctx.registeredFrame >= Time::frameCount) return false;  // never in the frame it began waiting
    switch (ctx.kind) {
        case WaitKind::Seconds:
            return Time::time + kWakeEpsilon >= ctx.wakeAt;
        case WaitKind::RealSeconds:
            return Time::unscaledTime + kWakeEpsilon >= ctx.wakeAt;
        case WaitKind::NextFrame:
            return true;
        case WaitKind::Until:
            return ctx.until && ctx.until();
        default:
            return false;
    }
}

void RoutineScheduler::ResumeFrameWaits() {
    // Fixed up front, so slots added during the pass wait; a routine placed in a reused slot is
    // held back by its registeredFrame.
    const std::size_t count = contexts_.size();
    for (std::uint32_t i = 0; i < count; ++i) {
        RoutineContext& ctx = contexts_[i];
        if (!ctx.inUse || ctx.stopRequested || ctx.kind == WaitKind::None) continue;
        if (Wakes(ctx)) Resume(i);
    }
}

void RoutineScheduler::ResumeEndOfFrame() {
    // If this is pass 5, a routine that waits again during it is stamped 5 and is not resumed
    // until pass 6.
    const std::uint64_t pass = ++endOfFramePass_;
    const std::size_t count = contexts_.size();
    for (std::uint32_t i = 0; i < count; ++i) {
        RoutineContext& ctx = contexts_[i];
        if (ctx.inUse && !ctx.stopRequested && ctx.kind == WaitKind::EndOfFrame && ctx.registeredPass < pass)
            Resume(i);
    }
}

void RoutineScheduler::ResumePhysicsStep() {
    // Counting passes instead of frames lets a routine resume on several physics steps within one
    // frame.
    const std::uint64_t pass = ++physicsPass_;
    const std::size_t count = contexts_.size();
    for (std::uint32_t i = 0; i < count; ++i) {
        RoutineContext& ctx = contexts_[i];
        if (ctx.inUse && !ctx.stopRequested && ctx.kind == WaitKind::PhysicsStep && ctx.registeredPass < pass)
            Resume(i);
    }
}

}  // namespace eh
