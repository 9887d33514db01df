/*
 * Resolves a handle to its pooled slot and reads or changes that slot for the caller. Queries and
 * setters go through Slot, so a stale handle gets a neutral answer or does nothing. Kill and
 * Complete hand the work to the manager, while Pause and Play only flip a flag in the slot.
 */
#include "engine/tween/TweenHandle.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/tween/Tweens.h"

namespace eh {

// The handle stores a serial and an index, not pointers, and looks both up on each call. The
// generation tells this tween from a later one that occupies the same slot.
TweenSlot* TweenHandleBase::Slot() const {
    Tweens* manager = Tweens::FromSerial(manager_);
    if (!manager || index_ == kNoTween || index_ >= manager->SlotCount()) return nullptr;
    TweenSlot& s = manager->SlotAt(index_);
    return (s.alive && s.generation == generation_) ? &s : nullptr;
}

TweenCallbacks* TweenHandleBase::Callbacks() const {
    if (!Slot()) return nullptr;
    return &Tweens::FromSerial(manager_)->CallbacksAt(index_);
}

bool TweenHandleBase::IsActive() const {
    return Slot() != nullptr;
}

bool TweenHandleBase::IsPlaying() const {
    const TweenSlot* s = Slot();
    return s && !s->paused && !s->completed;
}

bool TweenHandleBase::IsComplete() const {
    const TweenSlot* s = Slot();
    return s && s->completed;
}

float TweenHandleBase::Elapsed(bool includeLoops) const {
    const TweenSlot* s = Slot();
    if (!s) return 0.0f;
    const double played = std::max(0.0, s->time - s->delay);
    // FullDuration includes the delay, which played does not, so it is taken off again here.
    if (includeLoops) return static_cast<float>(std::min(played, Tweens::FullDuration(*s) - s->delay));
    // Must come before the remainder below, which would give 0 at the exact end of a loop.
    // Mid-play, 5 s into loops of 2 s gives 5 - 2 * 2 = 1.
    if (s->completed) return s->duration;
    if (s->duration <= 0.0f) return 0.0f;
    return static_cast<float>(played - std::floor(played / s->duration) * s->duration);
}

float TweenHandleBase::Duration(bool includeLoops) const {
    const TweenSlot* s = Slot();
    if (!s) return 0.0f;
    if (!includeLoops) return s->duration;
    if (s->loops < 0) return std::numeric_limits<float>::infinity();
    return s->duration * static_cast<float>(s->loops);
}

int TweenHandleBase::CompletedLoops() const {
    const TweenSlot* s = Slot();
    return s ? s->completedLoops : 0;
}

void TweenHandleBase::Kill(bool complete) {
    TweenSlot* s = Slot();
    if (!s || s->parent != kNoTween) return;
    Tweens* manager = Tweens::FromSerial(manager_);
    if (complete) manager->CompleteSlot(index_);
    manager->KillSlot(index_, true);
}

void TweenHandleBase::Complete() {
    TweenSlot* s = Slot();
    if (!s || s->parent != kNoTween) return;
    Tweens::FromSerial(manager_)->CompleteSlot(index_);
}

void TweenHandleBase::Pause() {
    if (TweenSlot* s = Slot(); s && s->parent == kNoTween) s->paused = true;
}

void TweenHandleBase::Play() {
    if (TweenSlot* s = Slot(); s && s->parent == kNoTween) s->paused = false;
}

void TweenHandleBase::SetEaseShape(Ease ease, const EaseShape* shape) const {
    TweenSlot* s = Slot();
    if (!s) return;
    s->ease = ease;
    if (shape) {
        s->shape = *shape;
    } else if (IsFlashEase(ease)) {
        // Flash eases read this field as a flash count, so without a shape they get one flash
        // instead of the default overshoot.
        s->shape = EaseShape{1.0f, 0.0f};
    } else {
        s->shape = EaseShape{};
    }
    // A flash count is a whole number of flashes.
    if (IsFlashEase(ease))
        s->shape.overshootOrAmplitude = std::max(1.0f, std::trunc(s->shape.overshootOrAmplitude));
}

void TweenHandleBase::SetLoopsValue(int loops, LoopType type) const {
    TweenSlot* s = Slot();
    if (!s) return;
    // Normalises the count: 0 becomes 1 and -5 becomes -1. A sequence child then turns endless
    // into 1, because its sequence needs a finite length.
    if (loops == 0 || loops < -1) loops = loops == 0 ? 1 : -1;
    if (loops < 0 && s->parent != kNoTween) loops = 1;
    s->loops = loops;
    s->loopType = type;
}

void TweenHandleBase::SetTargetValue(const void* target) const {
    TweenSlot* s = Slot();
    if (!s) return;
    Tweens* manager = Tweens::FromSerial(manager_);
    // Keep this order: Untrack runs while the slot still holds the old target, Track once it holds
    // the new one.
    manager->Untrack(index_);
    s->target = target;
    manager->Track(index_);
}

// Tweens::Fire tests this bit before it calls, so a stored callback stays silent until its bit is
// set.
void TweenHandleBase::MarkCallback(std::uint8_t bit) const {
    if (TweenSlot* s = Slot()) s->callbackBits |= bit;
}

}  // namespace eh
