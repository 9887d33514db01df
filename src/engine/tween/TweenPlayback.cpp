/*
 * Moves tweens and sequences to a given time and fires their callbacks on the way. Advance adds a
 * time step and Goto picks the plain or the sequence path; a sequence walks its loops and passes
 * each child a time of its own through GotoTween. A callback may kill the very tween being played,
 * so the code confirms that the slot still holds the same live tween before it goes on using it.
 * CompleteSlot takes the same route, jumping to the full duration.
 */
#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/tween/Tweens.h"

namespace eh {

// The delay counts once, not per loop: delay 1, duration 2 and 3 loops give 7.
double Tweens::FullDuration(const TweenSlot& s) {
    if (s.loops < 0) return std::numeric_limits<double>::infinity();
    return static_cast<double>(s.delay) + static_cast<double>(s.duration) * s.loops;
}

// Returns whether the tween is still alive; on false the caller must stop using the slot. The
// generation is read before the call because the callback may kill the tween and its slot may then
// hold another.
bool Tweens::Fire(std::uint32_t index, InlineFunction<void()> TweenCallbacks::*member, std::uint8_t bit) {
    TweenSlot& s = SlotAt(index);
    if (!(s.callbackBits & bit) || s.muted) return s.alive;
    const std::uint32_t generation = s.generation;
    ++callbackDepth_;
    (CallbacksAt(index).*member)();
    --callbackDepth_;
    return IsLive(index, generation);
}

void Tweens::Advance(std::uint32_t index, float dt) {
    Goto(index, SlotAt(index).time + dt);
}

void Tweens::Goto(std::uint32_t index, double time) {
    if (SlotAt(index).kind == TweenKind::Sequence) {
        GotoSequence(index, time);
    } else {
        GotoTween(index, time);
    }
}

// Puts a tween at `time` (delay included), forwards or backwards. Forwards it runs its callbacks:
// start, update, one step-complete per finished loop, complete.
void Tweens::GotoTween(std::uint32_t index, double time) {
    TweenSlot& s = SlotAt(index);
    const double local = time - s.delay;
    s.time = time;
    // Still within the delay. A tween that had already started was moved back, so its target
    // returns to the start value; started stays set, so the start is not captured again and
    // onStart does not fire twice.
    if (local < 0.0) {
        if (s.started && !s.muted) Apply(index, 0, 0.0f);
        s.completedLoops = 0;
        s.completed = false;
        return;
    }
    if (!s.started) {
        // Set before the callback, so an onStart that moves this tween again does not start it a
        // second time. The start value is captured only now, after the delay, and before onStart
        // runs.
        s.started = true;
        if (!s.muted) CaptureStart(index);
        if (!Fire(index, &TweenCallbacks::onStart, kOnStartBit)) return;
    }
    // A zero duration finishes at once, even with endless loops, which also keeps it away from the
    // divisions below.
    const bool finished =
        s.duration <= 0.0f || (s.loops >= 0 && local >= static_cast<double>(s.duration) * s.loops);
    int loop = 0;
    int loopsDone = 0;
    float fraction = 1.0f;
    if (finished) {
        loop = std::max(0, s.loops - 1);
        loopsDone = std::max(1, s.loops);
    } else {
        // With duration 2 and local 5, whole is 2 and fraction 0.5: halfway through the third
        // loop. The cap keeps the cast within int when an endless tween has run very long.
        const double whole = std::floor(local / s.duration);
        loop = static_cast<int>(std::min(whole, static_cast<double>(std::numeric_limits<int>::max() - 1)));
        loopsDone = loop;
        fraction = static_cast<float>((local - whole * s.duration) / s.duration);
    }
    // Odd yoyo loops run in reverse, so 0.25 into loop 1 shows 0.75. A yoyo of two loops therefore
    // finishes on fraction 0, its start value.
    if (s.loopType == LoopType::Yoyo && loop % 2 == 1) fraction = 1.0f - fraction;
    if (!s.muted) Apply(index, loop, fraction);
    if (!Fire(index, &TweenCallbacks::onUpdate, kOnUpdateBit)) return;
    if (loopsDone < s.completedLoops) s.completedLoops = loopsDone;  // went backwards
    while (s.completedLoops < loopsDone) {
        ++s.completedLoops;
        if (!Fire(index, &TweenCallbacks::onStepComplete, kOnStepCompleteBit)) return;
    }
    // Clearing the flag lets a tween that was moved back fire onComplete again when it next
    // reaches its end.
    if (!finished) {
        s.completed = false;
    } else if (!s.completed) {
        s.completed = true;
        Fire(index, &TweenCallbacks::onComplete, kOnCompleteBit);
    }
}

// A sequence only moves forwards; it walks loop by loop so that every child and callback on the way
// gets its turn, in time order.
void Tweens::GotoSequence(std::uint32_t index, double time) {
    TweenSlot& s = SlotAt(index);
    const std::uint32_t generation = s.generation;
    const double local = time - s.delay;
    s.time = time;
    if (local < 0.0) return;
    if (!s.started) {
        s.started = true;
        s.sequenceLoop = 0;
        // -1 marks a loop that has not begun, so that a callback placed at time 0 still counts as
        // crossed.
        s.sequencePosition = -1.0f;
        if (!Fire(index, &TweenCallbacks::onStart, kOnStartBit)) return;
    }
    const float length = s.duration;
    const bool finished = length <= 0.0f || (s.loops >= 0 && local >= static_cast<double>(length) * s.loops);
    int targetLoop = std::max(0, s.loops - 1);
    float targetPosition = length;
    if (!finished) {
        const double whole = std::floor(local / length);
        targetLoop =
            static_cast<int>(std::min(whole, static_cast<double>(std::numeric_limits<int>::max() - 1)));
        targetPosition = static_cast<float>(local - whole * length);
    }
    // Whole loops are played to their end before the target loop. With length 2 and local 5, loops
    // 0 and 1 run in full here, and the call after this loop plays loop 2 up to position 1.
    while (s.sequenceLoop < targetLoop) {
        RenderSequenceLoop(index, s.sequenceLoop, s.sequencePosition, length);
        if (!IsLive(index, generation)) return;
        ++s.completedLoops;
        if (!Fire(index, &TweenCallbacks::onStepComplete, kOnStepCompleteBit)) return;
        ++s.sequenceLoop;
        if (s.loopType == LoopType::Yoyo) {
            // Yoyo carries on from where the children stand. Starting at 0 and not -1 keeps a
            // callback on the turning point, already fired by the loop just ended, from firing
            // again.
            s.sequencePosition = 0.0f;
        } else {
            RewindChildren(index);
            s.sequencePosition = -1.0f;
        }
    }
    RenderSequenceLoop(index, s.sequenceLoop, s.sequencePosition, targetPosition);
    if (!IsLive(index, generation)) return;
    if (!Fire(index, &TweenCallbacks::onUpdate, kOnUpdateBit)) return;
    // The loop above stops short of the last loop, so that loop's step-complete is fired here,
    // just before onComplete.
    if (finished && !s.completed) {
        ++s.completedLoops;
        if (!Fire(index, &TweenCallbacks::onStepComplete, kOnStepCompleteBit)) return;
        s.completed = true;
        Fire(index, &TweenCallbacks::onComplete, kOnCompleteBit);
    }
}

// Positions count forwards within a loop; odd yoyo loops are mirrored into sequence time. With
// length 4, moving from 1 to 3 becomes 3 to 1.
void Tweens::RenderSequenceLoop(std::uint32_t index, int loop, float fromPosition, float toPosition) {
    TweenSlot& s = SlotAt(index);
    const bool backwards = s.loopType == LoopType::Yoyo && loop % 2 == 1;
    const float from = backwards ? s.duration - fromPosition : fromPosition;
    const float to = backwards ? s.duration - toPosition : toPosition;
    // Stored before the children run, since one of their callbacks may kill the sequence.
    s.sequencePosition = toPosition;
    RenderContent(index, from, to);
}

// Moves the children from sequence time `from` to `to`. Callbacks fire when their time is crossed
// (going backwards too, for yoyo loops); a time below 0 means the loop has just begun.
void Tweens::RenderContent(std::uint32_t index, float from, float to) {
    const std::uint32_t generation = SlotAt(index).generation;
    if (to >= from) {
        const bool atEnd = to >= SlotAt(index).duration;
        for (std::uint32_t c = SlotAt(index).firstChild; c != kNoTween;) {
            TweenSlot& child = SlotAt(c);
            const std::uint32_t next = child.nextSibling;
            // Children are sorted by start time, so the ones after this have not begun either.
            if (child.startInParent > to) break;
            if (child.kind == TweenKind::Callback) {
                if (from < child.startInParent && !child.muted) {
                    ++callbackDepth_;
                    CallbacksAt(c).onComplete();
                    --callbackDepth_;
                }
            } else {
                // At the sequence's end every step is at its end, whatever the rounding of start times.
                const double full = FullDuration(child);
                const double t =
                    atEnd ? full : std::clamp(static_cast<double>(to - child.startInParent), 0.0, full);
                // A child already resting at this time is skipped. Playing it again would fire
                // onUpdate and write its end value over what a later step on the same target has
                // set.
                if (!(child.started && child.completed && child.time == t)) GotoTween(c, t);
            }
            if (!IsLive(index, generation)) return;
            c = next;
        }
        return;
    }
    // Going backwards, children run last first, so that where two share a target the earlier one
    // writes last.
    for (std::uint32_t c = SlotAt(index).lastChild; c != kNoTween;) {
        TweenSlot& child = SlotAt(c);
        const std::uint32_t previous = child.prevSibling;
        if (child.kind == TweenKind::Callback) {
            // The time moved from is left out and the time moved to is included, so a callback
            // fires once even if a step stops exactly on it.
            if (to <= child.startInParent && child.startInParent < from && !child.muted) {
                ++callbackDepth_;
                CallbacksAt(c).onComplete();
                --callbackDepth_;
            }
        } else if (child.started) {
            const double t =
                std::clamp(static_cast<double>(to - child.startInParent), 0.0, FullDuration(child));
            if (child.time != t) GotoTween(c, t);
        }
        if (!IsLive(index, generation)) return;
        c = previous;
    }
}

// A restarting loop puts every child back on its start value, last first.
void Tweens::RewindChildren(std::uint32_t index) {
    for (std::uint32_t c = SlotAt(index).lastChild; c != kNoTween; c = SlotAt(c).prevSibling) {
        TweenSlot& child = SlotAt(c);
        // State is reset directly rather than through GotoTween, so no callbacks fire. started
        // stays set, and each child replays from the start value captured the first time.
        if (child.kind == TweenKind::Callback || !child.started) continue;
        if (!child.muted) Apply(c, 0, 0.0f);
        child.time = 0.0;
        child.completedLoops = 0;
        child.completed = false;
    }
}

void Tweens::CompleteSlot(std::uint32_t index) {
    TweenSlot& s = SlotAt(index);
    // An endless tween has no end to jump to, so it is left as it is.
    if (!s.alive || s.loops < 0 || s.completed) return;
    const std::uint32_t generation = s.generation;
    Goto(index, FullDuration(s));
    // Checked again after the jump, because a callback may already have killed this tween.
    if (IsLive(index, generation) && s.completed && s.autoKill) KillSlot(index, true);
}

}  // namespace eh
