#pragma once

#include <cstdint>
#include <utility>

#include "engine/tween/TweenSlot.h"

namespace eh {

// A safe reference to a pooled tween: manager, slot index and the slot's generation. Once the tween
// dies every call on the handle is harmless (queries answer "not active", setters do nothing).
class TweenHandleBase {
public:
    TweenHandleBase() = default;

    bool IsActive() const;   // alive (not killed; a finished tween with auto-kill off stays alive)
    bool IsPlaying() const;  // alive, not paused and not finished
    bool IsComplete() const;
    float Elapsed(bool includeLoops = true) const;   // seconds played, delay excluded
    float Duration(bool includeLoops = true) const;  // endless loops: infinity
    int CompletedLoops() const;

    // Sequence children follow their sequence: these four do nothing on them.
    void Kill(bool complete = false);
    // Jumps to the end value and runs the completion callbacks; no effect on endless loops.
    void Complete();
    void Pause();
    void Play();

    bool operator==(const TweenHandleBase& other) const = default;

protected:
    friend class Tweens;
    friend class SequenceHandle;
    TweenHandleBase(std::uint32_t manager, std::uint32_t index, std::uint32_t generation)
        : manager_(manager), index_(index), generation_(generation) {}

    TweenSlot* Slot() const;
    TweenCallbacks* Callbacks() const;
    void SetEaseShape(Ease ease, const EaseShape* shape) const;
    void SetLoopsValue(int loops, LoopType type) const;
    void SetTargetValue(const void* target) const;
    void MarkCallback(std::uint8_t bit) const;

    std::uint32_t manager_ = 0;
    std::uint32_t index_ = kNoTween;
    std::uint32_t generation_ = 0;
};

// The chainable settings, shared by tweens and sequences.
template <class Self>
class TweenOptions : public TweenHandleBase {
public:
    TweenOptions() = default;
    explicit TweenOptions(const TweenHandleBase& base) : TweenHandleBase(base) {}

    Self& SetEase(Ease ease) {
        SetEaseShape(ease, nullptr);
        return Me();
    }
    // Back: overshoot. Flash family: number of flashes (whole).
    Self& SetEase(Ease ease, float overshoot) {
        const EaseShape shape{overshoot, 0.0f};
        SetEaseShape(ease, &shape);
        return Me();
    }
    // Elastic: amplitude and period. Flash family: number of flashes and power (-1..1).
    Self& SetEase(Ease ease, float amplitude, float period) {
        const EaseShape shape{amplitude, period};
        SetEaseShape(ease, &shape);
        return Me();
    }
    Self& SetDelay(float seconds) {
        if (TweenSlot* s = Slot(); s && !s->started) s->delay = seconds > 0.0f ? seconds : 0.0f;
        return Me();
    }
    // loops: -1 for endless (inside a sequence endless counts as one). A sequence replays its
    // steps from their start values on Incremental as on Restart.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
        SetLoopsValue(loops, type);
        return Me();
    }
    // realTime: advance by the unscaled clock, so the tween runs while the game's time scale is 0.
    Self& SetUpdate(bool realTime) {
        if (TweenSlot* s = Slot()) s->realTime = realTime;
        return Me();
    }
    // The end value is an offset from the start value.
    Self& SetRelative(bool relative = true) {
        if (TweenSlot* s = Slot(); s && !s->started) s->relative = relative;
        return Me();
    }
    Self& SetTarget(const void* target) {
        SetTargetValue(target);
        return Me();
    }
    Self& SetId(int id) {
        if (TweenSlot* s = Slot()) s->id = id;
        return Me();
    }
    // The tween only moves what is drawn (an idle sway, a spin): while its manager is told nothing
    // is drawn it keeps its time and callbacks but leaves its target alone.
    Self& SetVisualOnly(bool visualOnly = true) {
        if (TweenSlot* s = Slot()) s->visualOnly = visualOnly;
        return Me();
    }
    // Off: a finished tween stays alive (and its handle valid) until killed.
    Self& SetAutoKill(bool autoKill) {
        if (TweenSlot* s = Slot()) s->autoKill = autoKill;
        return Me();
    }

    template <class F>
    Self& OnStart(F&& f) {
        return Store(&TweenCallbacks::onStart, kOnStartBit, std::forward<F>(f));
    }
    template <class F>
    Self& OnUpdate(F&& f) {
        return Store(&TweenCallbacks::onUpdate, kOnUpdateBit, std::forward<F>(f));
    }
    template <class F>
    Self& OnStepComplete(F&& f) {
        return Store(&TweenCallbacks::onStepComplete, kOnStepCompleteBit, std::forward<F>(f));
    }
    template <class F>
    Self& OnComplete(F&& f) {
        return Store(&TweenCallbacks::onComplete, kOnCompleteBit, std::forward<F>(f));
    }
    template <class F>
    Self& OnKill(F&& f) {
        return Store(&TweenCallbacks::onKill, kOnKillBit, std::forward<F>(f));
    }

private:
    Self& Me() { return static_cast<Self&>(*this); }

    template <class F>
    Self& Store(InlineFunction<void()> TweenCallbacks::*member, std::uint8_t bit, F&& f) {
        if (TweenCallbacks* c = Callbacks()) {
            c->*member = InlineFunction<void()>(std::forward<F>(f));
            if (c->*member) MarkCallback(bit);
        }
        return Me();
    }
};

class TweenHandle : public TweenOptions<TweenHandle> {
public:
    TweenHandle() = default;
    explicit TweenHandle(const TweenHandleBase& base) : TweenOptions<TweenHandle>(base) {}
};

// A timeline of tweens, intervals and callbacks, itself a tween (loops, ease-free timing, callbacks).
class SequenceHandle : public TweenOptions<SequenceHandle> {
public:
    SequenceHandle() = default;

    // The tween must be fresh: not started, not a sequence, not in another sequence. Give a step its
    // delay and loops before adding it: its length in the timeline is taken when it is added.
    SequenceHandle& Append(const TweenHandle& tween);
    SequenceHandle& Join(const TweenHandle& tween);  // starts with the tween added last
    SequenceHandle& Insert(float atTime, const TweenHandle& tween);
    SequenceHandle& AppendInterval(float seconds);
    SequenceHandle& PrependInterval(float seconds);
    template <class F>
    SequenceHandle& AppendCallback(F&& f) {
        return AddCallback(-1.0f, InlineFunction<void()>(std::forward<F>(f)));
    }
    template <class F>
    SequenceHandle& InsertCallback(float atTime, F&& f) {
        return AddCallback(atTime < 0.0f ? 0.0f : atTime, InlineFunction<void()>(std::forward<F>(f)));
    }

    TweenHandle AsTween() const { return TweenHandle(*this); }

private:
    friend class Tweens;
    explicit SequenceHandle(const TweenHandleBase& base) : TweenOptions<SequenceHandle>(base) {}
    SequenceHandle& AddChild(float atTime, const TweenHandle& tween, bool join);
    SequenceHandle& AddCallback(float atTime, InlineFunction<void()> callback);
};

}  // namespace eh
