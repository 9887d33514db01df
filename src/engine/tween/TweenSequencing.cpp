/*
 * Builds a sequence's timeline from tweens, gaps and callbacks. The adders settle on a start time,
 * and AddToSequence links the child into a sibling list sorted by start and stretches the
 * sequence's duration to cover it. A gap gets no child: at the end it only lengthens the duration,
 * at the front it also shifts the children. Playback walks this list and relies on its order.
 */
#include <algorithm>

#include "engine/device/Log.h"
#include "engine/tween/Tweens.h"

namespace eh {

// Children are kept in order of their start time (stable), so that a later step starts from what
// the earlier ones left.
void Tweens::InsertChildSorted(TweenSlot& sequence, std::uint32_t child) {
    TweenSlot& c = SlotAt(child);
    std::uint32_t after = sequence.lastChild;
    // Searches from the tail and stops at an equal start, so ties keep the order they were added
    // in. Adding 1 to starts 0, 1, 3 puts it between the old 1 and the 3.
    while (after != kNoTween && SlotAt(after).startInParent > c.startInParent)
        after = SlotAt(after).prevSibling;
    c.prevSibling = after;
    c.nextSibling = after == kNoTween ? sequence.firstChild : SlotAt(after).nextSibling;
    if (after == kNoTween) {
        sequence.firstChild = child;
    } else {
        SlotAt(after).nextSibling = child;
    }
    if (c.nextSibling == kNoTween) {
        sequence.lastChild = child;
    } else {
        SlotAt(c.nextSibling).prevSibling = child;
    }
}

bool Tweens::AddToSequence(std::uint32_t sequence, std::uint32_t child, float atTime) {
    TweenSlot& seq = SlotAt(sequence);
    TweenSlot& c = SlotAt(child);
    c.parent = sequence;
    // An endless child would make FullDuration, and with it the sequence, infinite.
    if (c.loops < 0) c.loops = 1;
    c.startInParent = std::max(0.0f, atTime);
    InsertChildSorted(seq, child);
    // The duration only grows. In a sequence of 3 s, a child at 2 with delay 0.5 and one loop of 1
    // s ends at 3.5, the new duration.
    seq.duration = std::max(seq.duration, c.startInParent + static_cast<float>(FullDuration(c)));
    return true;
}

SequenceHandle& SequenceHandle::AddChild(float atTime, const TweenHandle& tween, bool join) {
    TweenSlot* seq = Slot();
    TweenSlot* child = tween.Slot();
    if (!seq) return *this;
    // The manager must match because the child is linked by index, which has meaning only within
    // one pool.
    if (!child || child == seq || child->kind == TweenKind::Sequence || child->parent != kNoTween ||
        child->started || tween.manager_ != manager_) {
        Log::Error(
            "Tweens: only a fresh tween (not started, not a sequence, in no sequence) joins a sequence");
        return *this;
    }
    // Join reuses the start of the last added tween; a negative time means the current end. After
    // appending a 1 s tween to a 2 s sequence, a join starts at 2, not 3.
    if (join) atTime = seq->lastAddedStart;
    if (atTime < 0.0f) atTime = seq->duration;
    seq->lastAddedStart = atTime;
    Tweens::FromSerial(manager_)->AddToSequence(index_, tween.index_, atTime);
    return *this;
}

SequenceHandle& SequenceHandle::Append(const TweenHandle& tween) {
    return AddChild(-1.0f, tween, false);
}
SequenceHandle& SequenceHandle::Join(const TweenHandle& tween) {
    return AddChild(0.0f, tween, true);
}
SequenceHandle& SequenceHandle::Insert(float atTime, const TweenHandle& tween) {
    return AddChild(std::max(0.0f, atTime), tween, false);
}

SequenceHandle& SequenceHandle::AppendInterval(float seconds) {
    if (TweenSlot* seq = Slot()) seq->duration += std::max(0.0f, seconds);
    return *this;
}

SequenceHandle& SequenceHandle::PrependInterval(float seconds) {
    TweenSlot* seq = Slot();
    if (!seq || seconds <= 0.0f) return *this;
    Tweens* manager = Tweens::FromSerial(manager_);
    // Shifting the children by one amount keeps them sorted, so no relinking is needed.
    // lastAddedStart moves with them so that a later Join still lines up.
    for (std::uint32_t c = seq->firstChild; c != kNoTween; c = manager->SlotAt(c).nextSibling)
        manager->SlotAt(c).startInParent += seconds;
    seq->duration += seconds;
    seq->lastAddedStart += seconds;
    return *this;
}

SequenceHandle& SequenceHandle::AddCallback(float atTime, InlineFunction<void()> callback) {
    TweenSlot* seq = Slot();
    if (!seq || !callback) return *this;
    Tweens* manager = Tweens::FromSerial(manager_);
    // A callback is a child of zero length whose function sits in onComplete, where RenderContent
    // calls it directly. lastAddedStart is left alone, so a Join after it still lines up with the
    // last tween.
    const std::uint32_t holder = manager->Allocate(TweenKind::Callback, 0.0f);
    manager->CallbacksAt(holder).onComplete = std::move(callback);
    manager->AddToSequence(index_, holder, atTime < 0.0f ? seq->duration : atTime);
    return *this;
}

}  // namespace eh
