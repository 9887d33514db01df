#pragma once

#include <coroutine>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <utility>
#include <vector>

namespace eh {

class Component;
class RoutineScheduler;

enum class WaitKind : std::uint8_t { None, Seconds, RealSeconds, NextFrame, EndOfFrame, PhysicsStep, Until };

// What a suspended routine waits for. One context serves a routine and every routine it awaits.
struct RoutineContext {
    std::coroutine_handle<> root;
    std::coroutine_handle<> current;
    Component* owner = nullptr;
    RoutineScheduler* scheduler = nullptr;
    WaitKind kind = WaitKind::None;
    double wakeAt = 0.0;
    std::function<bool()> until;
    int registeredFrame = 0;
    std::uint64_t registeredPass = 0;
    std::uint32_t generation = 0;
    int resumeDepth = 0;  // > 0 while the routine is on the call stack (nested resumes included)
    bool inUse = false;
    bool done = false;
    bool stopRequested = false;
};

// A cooperative routine: a C++20 coroutine that returns Routine. Write routines as member functions
// or free functions taking parameters by value: a capturing lambda coroutine dangles.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept {
            auto& p = h.promise();
            if (p.continuation) return p.continuation;
            if (p.context) p.context->done = true;
            return std::noop_coroutine();
        }
        void await_resume() noexcept {}
    };

    struct promise_type {
        RoutineContext* context = nullptr;
        std::coroutine_handle<> continuation;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { std::terminate(); }
    };

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    bool Valid() const { return static_cast<bool>(handle_); }
    Handle Release() { return std::exchange(handle_, {}); }

    // Awaiting a routine runs it nested: the caller resumes when it ends.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept {
        handle_.promise().continuation = parent;
        handle_.promise().context = parent.promise().context;
        return handle_;
    }
    void await_resume() const noexcept {}

private:
    Handle handle_;
};

namespace detail {
void Suspend(RoutineContext* ctx, std::coroutine_handle<> h, WaitKind kind, double wakeAt);
double GameClock();
double RealClock();
}  // namespace detail

// Waits in game time: never ends while the time scale is 0.
struct Seconds {
    float seconds;
    explicit Seconds(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        detail::Suspend(h.promise().context, h, WaitKind::Seconds, detail::GameClock() + seconds);
    }
    void await_resume() const noexcept {}
};

// Waits in real (unscaled) time.
struct RealSeconds {
    float seconds;
    explicit RealSeconds(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        detail::Suspend(h.promise().context, h, WaitKind::RealSeconds, detail::RealClock() + seconds);
    }
    void await_resume() const noexcept {}
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        detail::Suspend(h.promise().context, h, WaitKind::NextFrame, 0.0);
    }
    void await_resume() const noexcept {}
};

struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        detail::Suspend(h.promise().context, h, WaitKind::EndOfFrame, 0.0);
    }
    void await_resume() const noexcept {}
};

struct NextPhysicsStep {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        detail::Suspend(h.promise().context, h, WaitKind::PhysicsStep, 0.0);
    }
    void await_resume() const noexcept {}
};

// Waits until the predicate holds, checked once a frame; does not wait if it already holds.
struct Until {
    std::function<bool()> predicate;
    explicit Until(std::function<bool()> p) : predicate(std::move(p)) {}
    bool await_ready() const { return predicate(); }
    void await_suspend(Routine::Handle h) {
        RoutineContext* ctx = h.promise().context;
        detail::Suspend(ctx, h, WaitKind::Until, 0.0);
        ctx->until = std::move(predicate);
    }
    void await_resume() const noexcept {}
};

struct RoutineHandle {
    std::uint32_t index = UINT32_MAX;
    std::uint32_t generation = 0;
    bool Valid() const { return index != UINT32_MAX; }
    bool operator==(const RoutineHandle&) const = default;
};

// Resumes suspended routines at the points of the frame their waits name.
class RoutineScheduler {
public:
    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    // Runs the routine at once up to its first wait.
    RoutineHandle Start(Component* owner, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAll(Component* owner);
    void StopEverything();
    bool IsRunning(RoutineHandle handle) const;

    void ResumeFrameWaits();  // Seconds, RealSeconds, NextFrame, Until
    void ResumeEndOfFrame();
    void ResumePhysicsStep();

    std::size_t Count() const { return live_; }

private:
    friend void detail::Suspend(RoutineContext*, std::coroutine_handle<>, WaitKind, double);
    std::uint32_t Allocate();
    void Resume(std::uint32_t index);
    void Release(std::uint32_t index);
    bool Wakes(const RoutineContext& ctx) const;

    std::deque<RoutineContext> contexts_;  // stable addresses
    std::vector<std::uint32_t> free_;
    std::size_t live_ = 0;
    std::int64_t running_ = -1;
    std::uint64_t endOfFramePass_ = 0;
    std::uint64_t physicsPass_ = 0;
};

}  // namespace eh
