/*
 * Owns the pool of tween slots and runs it once per frame. The static creation functions take a
 * slot from the current manager, fill in its end value and target, and return a handle. Update
 * advances the slots listed in active_ and kills finished ones, while the static control functions
 * search the same list by target or id. A slot is identified by index and generation together, so
 * entries and handles for a killed tween stop matching once its index is reused. Freeing is put
 * off while an update or a counted callback runs, and sequence children are driven through their
 * parent instead of the list.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cstdint>

#include "engine/device/Log.h"
#include "engine/runtime/Node.h"
#include "engine/runtime/Scene.h"
#include "engine/runtime/Time.h"

namespace eh {

// Registers the manager in two static chains: instance_ is the one that the static functions use,
// and the firstLive_ list lets FromSerial find any manager still alive. The newest manager becomes
// the current one and remembers the one before it.
Tweens::Tweens(Scene& scene, int tweenCapacity, int sequenceCapacity)
    : scene_(scene), serial_(nextSerial_++) {
    previousInstance_ = instance_;
    instance_ = this;
    nextLive_ = firstLive_;
    firstLive_ = this;
    SetCapacity(tweenCapacity, sequenceCapacity);
    // The system's own delta argument is ignored, because Update needs both the scaled and the
    // unscaled delta to serve game-time and real-time tweens.
    systemId_ = scene_.AddSystem(Scene::Phase::AfterLateUpdate,
                                 [this](float) { Update(Time::deltaTime, Time::unscaledDeltaTime); });
    destroyListenerId_ = scene_.AddDestroyListener([this](Node* node) { OnNodeDestroyed(node); });
}

Tweens::~Tweens() {
    // Both lambdas captured `this`, so they must be unregistered before the object goes away.
    scene_.RemoveSystem(systemId_);
    scene_.RemoveDestroyListener(destroyListenerId_);
    if (instance_ == this) instance_ = previousInstance_;
    // Walking the links themselves instead of the managers means that removing the first entry
    // needs no special case.
    for (Tweens** link = &firstLive_; *link; link = &(*link)->nextLive_) {
        if (*link == this) {
            *link = nextLive_;
            break;
        }
    }
}

// Gives null once the manager with that serial is destroyed, so a holder of a serial can detect
// this without touching a dead pointer.
Tweens* Tweens::FromSerial(std::uint32_t serial) {
    for (Tweens* t = firstLive_; t; t = t->nextLive_)
        if (t->serial_ == serial) return t;
    return nullptr;
}

// ---------------------------------------------------------------- pool

void Tweens::SetCapacity(int tweens, int sequences) {
    // Sequence children are tweens too, so the tween count covers them.
    const std::size_t wanted = static_cast<std::size_t>(std::max(0, tweens) + std::max(0, sequences));
    // The pool only grows; asking for less than it already has does nothing.
    if (wanted > SlotCount()) Grow(wanted - SlotCount());
}

// Adds whole blocks, rounding up: if kBlockSize were 64, a request for 65 slots would add two
// blocks.
void Tweens::Grow(std::size_t slots) {
    const std::size_t blocks = (slots + kBlockSize - 1) / kBlockSize;
    for (std::size_t b = 0; b < blocks; ++b) {
        const auto base = static_cast<std::uint32_t>(blocks_.size() * kBlockSize);
        // Each block has its own allocation, so a TweenSlot reference stays valid when blocks_
        // grows. Update and KillSlot rely on this, as they hold such references while callbacks
        // may create tweens.
        blocks_.push_back(std::make_unique<Block>());
        // Indices are pushed from high to low because Allocate pops from the back, so a new block
        // is used from its first slot upwards.
        for (std::size_t i = kBlockSize; i-- > 0;)
            free_.push_back(base + static_cast<std::uint32_t>(i));
    }
    const std::size_t total = SlotCount();
    // An index is in free_ or killed_ at most once, so this capacity is enough for both. active_
    // can hold more for a while, since stale entries stay until CompactActive runs.
    free_.reserve(total);
    killed_.reserve(total);
    active_.reserve(total);
}

// Takes a free slot, growing the pool by one block if there is none, and resets everything but its
// generation.
std::uint32_t Tweens::Allocate(TweenKind kind, float duration) {
    if (free_.empty()) Grow(kBlockSize);
    const std::uint32_t index = free_.back();
    free_.pop_back();
    TweenSlot& s = SlotAt(index);
    // The generation has to survive the reset. KillSlot raised it, and going back to 1 could make
    // an old handle or list entry match the new tween.
    const std::uint32_t generation = s.generation;
    s = TweenSlot{};
    s.generation = generation;
    s.alive = true;
    s.kind = kind;
    // Negative durations become 0, and so does NaN, since it fails the comparison.
    s.duration = duration > 0.0f ? duration : 0.0f;
    // The shake cache lies outside TweenSlot, so the reset above does not reach it. An index of -1
    // makes ShakeOffset compute its waypoints afresh.
    ShakePathAt(index).index = -1;
    // Every new tween is listed, even one that later joins a sequence; Update skips it once it has
    // a parent, and CompactActive drops the entry.
    active_.push_back({index, generation});
    return index;
}

// Ends a tween without moving it to its end value; callers that want the end value call
// CompleteSlot first.
void Tweens::KillSlot(std::uint32_t index, bool fireOnKill) {
    TweenSlot& s = SlotAt(index);
    // Makes a repeated kill harmless, for example when a tween's own onKill kills it again:
    // `alive` is already false by the time the callback runs.
    if (!s.alive) return;
    s.alive = false;
    // From here on, handles and active_ entries made for this tween no longer match the slot.
    ++s.generation;
    Untrack(index);
    // The index goes to killed_ and not straight to free_, so Allocate cannot hand it out before
    // ReleaseKilled has run.
    killed_.push_back(index);
    // Children end with their sequence, nested sequences included through the recursion, but their
    // own onKill is not called. The sibling link is read after the child is killed, which works
    // because a slot's fields are reset only in Allocate.
    for (std::uint32_t c = s.firstChild; c != kNoTween; c = SlotAt(c).nextSibling)
        KillSlot(c, false);
    if (fireOnKill && (s.callbackBits & kOnKillBit)) {
        // The raised depth stops a kill made inside onKill from releasing slots while this
        // callback is still running.
        ++callbackDepth_;
        CallbacksAt(index).onKill();
        --callbackDepth_;
    }
    ReleaseKilled();
}

// A killed slot keeps its callables until no callback is running: one of them may be the caller.
void Tweens::ReleaseKilled() {
    // Slots held back here wait for a later call that finds neither an update nor a callback in
    // progress; Update makes one at the end of each pass.
    if (updating_ || callbackDepth_ > 0) return;
    for (std::uint32_t index : killed_) {
        CallbacksAt(index).Clear();
        free_.push_back(index);
    }
    killed_.clear();
}

// Drops entries that no longer need updating by themselves: dead tweens, entries whose slot now
// belongs to a newer tween, and tweens that have joined a sequence. The order of the rest is kept.
void Tweens::CompactActive() {
    std::erase_if(active_, [this](const ActiveEntry& e) {
        const TweenSlot& s = SlotAt(e.index);
        return !s.alive || s.generation != e.generation || s.parent != kNoTween;
    });
}

// Counts a sequence as one tween and leaves out its children. Paused tweens count, as do completed
// ones that were not killed.
int Tweens::ActiveCount() const {
    int count = 0;
    for (const ActiveEntry& e : active_) {
        // The division picks the block and the remainder the slot within it.
        const TweenSlot& s = blocks_[e.index / kBlockSize]->slots[e.index % kBlockSize];
        // The generation test prevents double counting when a reused slot has both an old and a
        // new entry in the list.
        if (s.alive && s.generation == e.generation && s.parent == kNoTween) ++count;
    }
    return count;
}

void Tweens::Update(float gameDelta, float realDelta) {
    // While this is set, ReleaseKilled does nothing, so an index killed during the pass cannot be
    // given to a new tween before the pass ends.
    updating_ = true;
    // Tweens created by callbacks during this pass wait for the next frame.
    const std::size_t count = active_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Copied, because a callback may create a tween, and the push to active_ can move its
        // storage. The slot reference below is not affected by that.
        const ActiveEntry e = active_[i];
        TweenSlot& s = SlotAt(e.index);
        // Children are left to their parent, so pausing a sequence holds its children as well.
        if (!s.alive || s.generation != e.generation || s.parent != kNoTween || s.paused || s.completed)
            continue;
        // Real-time tweens use the unscaled delta and so keep their pace when game time is slowed
        // or stopped.
        Advance(e.index, s.realTime ? realDelta : gameDelta);
        // Advance can run callbacks that kill this tween, so its identity is checked again before
        // its state is trusted. With autoKill off, a completed tween stays in its slot and is
        // skipped in later frames.
        if (s.alive && s.generation == e.generation && s.completed && s.autoKill) KillSlot(e.index, true);
    }
    updating_ = false;
    CompactActive();
    ReleaseKilled();
}

// ---------------------------------------------------------------- target filter

std::uint32_t& Tweens::FilterCount(const void* p) {
    // Aligned addresses share their low bits, so the pointer is mixed first to spread the counts
    // over the table.
    auto h = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(p));
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdull;
    h ^= h >> 33;
    // Different pointers can share a counter. A zero therefore proves that no tracked tween uses
    // the pointer, while any other count only means that one might.
    return filter_[h % kFilterSize];
}

// Counts the slot's node and target in the filter and notes what it counted. Node and target must
// be set beforehand, and a second call needs an Untrack in between, or one count would never be
// given back.
void Tweens::Track(std::uint32_t index) {
    TweenSlot& s = SlotAt(index);
    if (s.node) {
        s.countedNode = s.node;
        ++FilterCount(s.node);
    }
    // A transform tween has its node as target, which is counted once and not twice.
    if (s.target && s.target != s.node) {
        s.countedTarget = s.target;
        ++FilterCount(s.target);
    }
}

void Tweens::Untrack(std::uint32_t index) {
    TweenSlot& s = SlotAt(index);
    // Uses the pointers noted by Track instead of the present node and target, so the counts still
    // balance if those have changed since.
    if (s.countedNode) --FilterCount(s.countedNode);
    if (s.countedTarget) --FilterCount(s.countedTarget);
    // Clearing both makes a second Untrack do nothing, as happens when a muted child is killed
    // later with its sequence.
    s.countedNode = nullptr;
    s.countedTarget = nullptr;
}

void Tweens::OnNodeDestroyed(Node* node) {
    // Most useful when many nodes are destroyed: a zero count avoids the scan over the whole pool.
    // A shared counter costs at worst a scan that finds nothing.
    if (FilterCount(node) == 0) return;
    // All slots are searched and not just active_, because sequence children have been removed
    // from that list.
    for (std::uint32_t index = 0; index < SlotCount(); ++index) {
        TweenSlot& s = SlotAt(index);
        if (!s.alive || (s.node != node && s.target != node)) continue;
        if (s.parent == kNoTween) {
            // A tween that stands alone ends here with its onKill, without being completed.
            KillSlot(index, true);
        } else {
            // A child keeps its place in the sequence, so the timing around it does not change.
            // Its pointers are cleared because the node is about to be invalid, and `muted` marks
            // that it must no longer be applied.
            Untrack(index);
            s.muted = true;
            s.node = nullptr;
            s.target = nullptr;
        }
    }
}

// ---------------------------------------------------------------- creation

TweenHandle Tweens::Create(TweenKind kind, float duration) {
    // With no manager the caller gets an empty handle. The functions built on this one test Slot()
    // before filling anything in, so a failed creation passes through them quietly after a single
    // log entry.
    Tweens* self = instance_;
    if (!self) {
        Log::Error("Tweens: no tween manager is running; the tween is ignored");
        return {};
    }
    const std::uint32_t index = self->Allocate(kind, duration);
    return TweenHandle(self->HandleOf(index));
}

TweenHandle Tweens::CreateNodeTween(TweenKind kind, Node* node, const glm::vec4& end, float duration) {
    if (!node) {
        Log::Error("Tweens: a transform tween needs a node; the tween is ignored");
        return {};
    }
    TweenHandle handle = Create(kind, duration);
    // The start value is not read here; CaptureStart does that later, so changes made to the node
    // in between are taken into account.
    if (TweenSlot* s = handle.Slot()) {
        s->node = node;
        // Setting the node as target is what lets Kill(node), Pause(node) and IsTweening(node)
        // find the tween.
        s->target = node;
        s->to = end;
        // Must follow the two assignments above, since Track counts whatever node and target hold
        // at that moment.
        instance_->Track(handle.index_);
    }
    return handle;
}

TweenHandle Tweens::CreateField(void* field, TweenValueType type, const glm::vec4& end, float duration) {
    TweenHandle handle = Create(TweenKind::Field, duration);
    if (TweenSlot* s = handle.Slot()) {
        // Only the address is kept, so the variable has to stay in place until the tween ends or
        // is killed.
        s->field = field;
        s->target = field;  // Kill(&value) stops it
        s->valueType = type;
        s->to = end;
        instance_->Track(handle.index_);
    }
    return handle;
}

TweenHandle Tweens::CreateAccessor(TweenValueType type, InlineFunction<glm::vec4()> get,
                                   InlineFunction<void(const glm::vec4&)> set, const glm::vec4& end,
                                   float duration) {
    // No target is set and nothing is tracked here, so a fresh accessor tween cannot be found by
    // Kill(target) or by the destruction of a node.
    TweenHandle handle = Create(TweenKind::Accessor, duration);
    if (TweenSlot* s = handle.Slot()) {
        s->valueType = type;
        s->to = end;
        TweenCallbacks* c = handle.Callbacks();
        // The callables live beside the slot in TweenCallbacks, and they are moved there because
        // the parameters are not needed again.
        c->get = std::move(get);
        c->set = std::move(set);
    }
    return handle;
}

TweenHandle Tweens::To(float& value, float end, float duration) {
    // Each typed overload widens its end value to a vec4, and the type tag tells ReadField and
    // WriteField how to treat the address.
    return CreateField(&value, TweenValueType::Float, Widen(end), duration);
}
TweenHandle Tweens::To(int& value, int end, float duration) {
    return CreateField(&value, TweenValueType::Int, Widen(end), duration);
}
TweenHandle Tweens::To(glm::vec2& value, const glm::vec2& end, float duration) {
    return CreateField(&value, TweenValueType::Vec2, Widen(end), duration);
}
TweenHandle Tweens::To(glm::vec3& value, const glm::vec3& end, float duration) {
    return CreateField(&value, TweenValueType::Vec3, Widen(end), duration);
}
TweenHandle Tweens::To(glm::vec4& value, const glm::vec4& end, float duration) {
    return CreateField(&value, TweenValueType::Vec4, end, duration);
}
TweenHandle Tweens::Color(glm::vec4& colour, const glm::vec4& end, float duration) {
    return To(colour, end, duration);
}
TweenHandle Tweens::Fade(glm::vec4& colour, float alpha, float duration) {
    TweenHandle handle = To(colour, glm::vec4(0.0f, 0.0f, 0.0f, alpha), duration);
    // 8 is the bit for w, the alpha component. The zeros given for red, green and blue are never
    // written, because Apply puts the current values back for the bits that are clear.
    if (TweenSlot* s = handle.Slot()) s->axes = 8;
    return handle;
}
TweenHandle Tweens::Fill(float& amount, float end, float duration) {
    return To(amount, end, duration);
}

TweenHandle Tweens::Move(Node* node, const glm::vec3& end, float duration) {
    return CreateNodeTween(TweenKind::Move, node, glm::vec4(end, 0.0f), duration);
}
TweenHandle Tweens::LocalMove(Node* node, const glm::vec3& end, float duration) {
    return CreateNodeTween(TweenKind::LocalMove, node, glm::vec4(end, 0.0f), duration);
}

namespace {
// Expects an axis from 0 to 2; the other two components stay zero.
glm::vec3 OnAxis(int axis, float value) {
    glm::vec3 v(0.0f);
    v[axis] = value;
    return v;
}
}  // namespace

TweenHandle Tweens::CreateAxisMove(TweenKind kind, Node* node, int axis, float end, float duration) {
    TweenHandle handle = CreateNodeTween(kind, node, glm::vec4(OnAxis(axis, end), 0.0f), duration);
    // Axis 0, 1 or 2 becomes bit 1, 2 or 4, matching AxisX, AxisY and AxisZ. The zeros on the
    // other axes are therefore not used as a destination.
    if (TweenSlot* s = handle.Slot()) s->axes = static_cast<std::uint8_t>(1 << axis);
    return handle;
}
TweenHandle Tweens::MoveX(Node* node, float end, float duration) {
    return CreateAxisMove(TweenKind::Move, node, 0, end, duration);
}
TweenHandle Tweens::MoveY(Node* node, float end, float duration) {
    return CreateAxisMove(TweenKind::Move, node, 1, end, duration);
}
TweenHandle Tweens::MoveZ(Node* node, float end, float duration) {
    return CreateAxisMove(TweenKind::Move, node, 2, end, duration);
}
TweenHandle Tweens::LocalMoveX(Node* node, float end, float duration) {
    return CreateAxisMove(TweenKind::LocalMove, node, 0, end, duration);
}
TweenHandle Tweens::LocalMoveY(Node* node, float end, float duration) {
    return CreateAxisMove(TweenKind::LocalMove, node, 1, end, duration);
}
TweenHandle Tweens::LocalMoveZ(Node* node, float end, float duration) {
    return CreateAxisMove(TweenKind::LocalMove, node, 2, end, duration);
}

TweenHandle Tweens::CreateJump(TweenKind kind, Node* node, const glm::vec3& end, float power, int jumps,
                               float duration) {
    TweenHandle handle = CreateNodeTween(kind, node, glm::vec4(end, 0.0f), duration);
    if (TweenSlot* s = handle.Slot()) {
        // The power scales the arc that Apply adds to y, and at least one jump is made even if
        // zero or fewer are asked for.
        s->jumpPower = power;
        s->jumpCount = std::max(1, jumps);
    }
    return handle;
}
TweenHandle Tweens::Jump(Node* node, const glm::vec3& end, float power, int jumps, float duration) {
    return CreateJump(TweenKind::Jump, node, end, power, jumps, duration);
}
TweenHandle Tweens::LocalJump(Node* node, const glm::vec3& end, float power, int jumps, float duration) {
    return CreateJump(TweenKind::LocalJump, node, end, power, jumps, duration);
}

TweenHandle Tweens::CreateRotation(TweenKind kind, Node* node, const glm::vec4& end, bool endIsQuat,
                                   RotateMode mode, float duration) {
    TweenHandle handle = CreateNodeTween(kind, node, end, duration);
    if (TweenSlot* s = handle.Slot()) {
        s->endIsQuat = endIsQuat;
        // A quaternion end forces Fast, since the other modes read `to` as Euler angles.
        s->rotateMode = endIsQuat ? RotateMode::Fast : mode;
    }
    return handle;
}
TweenHandle Tweens::Rotate(Node* node, const glm::vec3& eulerDegrees, float duration, RotateMode mode) {
    return CreateRotation(TweenKind::Rotate, node, glm::vec4(eulerDegrees, 0.0f), false, mode, duration);
}
TweenHandle Tweens::Rotate(Node* node, const glm::quat& end, float duration) {
    // The order x, y, z, w has to match ToQuat, which CaptureRotation uses to read the end back.
    return CreateRotation(TweenKind::Rotate, node, glm::vec4(end.x, end.y, end.z, end.w), true,
                          RotateMode::Fast, duration);
}
TweenHandle Tweens::LocalRotate(Node* node, const glm::vec3& eulerDegrees, float duration, RotateMode mode) {
    return CreateRotation(TweenKind::LocalRotate, node, glm::vec4(eulerDegrees, 0.0f), false, mode, duration);
}
TweenHandle Tweens::LocalRotate(Node* node, const glm::quat& end, float duration) {
    return CreateRotation(TweenKind::LocalRotate, node, glm::vec4(end.x, end.y, end.z, end.w), true,
                          RotateMode::Fast, duration);
}

TweenHandle Tweens::Scale(Node* node, const glm::vec3& end, float duration) {
    return CreateNodeTween(TweenKind::Scale, node, glm::vec4(end, 0.0f), duration);
}
TweenHandle Tweens::Scale(Node* node, float end, float duration) {
    // One number scales all three axes alike.
    return Scale(node, glm::vec3(end), duration);
}

TweenHandle Tweens::CreateShake(TweenKind kind, Node* node, float duration, const glm::vec3& strength,
                                int vibrato, float randomness, bool fadeOut) {
    // The zero end value is a placeholder: shakes work from the captured start and the strength.
    TweenHandle handle = CreateNodeTween(kind, node, glm::vec4(0.0f), duration);
    if (TweenSlot* s = handle.Slot()) {
        s->strength = strength;
        // Vibrato is kept at 1 or more and randomness within 0 to 180, so the path functions do
        // not see values outside those ranges.
        s->vibrato = std::max(1, vibrato);
        s->randomness = std::clamp(randomness, 0.0f, 180.0f);
        s->fadeOut = fadeOut;
        // Each shake takes the next number of a linear congruential generator, so shakes started
        // together follow different paths. The arithmetic wraps at 32 bits, and with these
        // constants all 2^32 values come up before one repeats. The same starting seed and order
        // of creation give the same seeds again.
        s->seed = instance_->nextSeed_;
        instance_->nextSeed_ = instance_->nextSeed_ * 1664525u + 1013904223u;
    }
    return handle;
}
TweenHandle Tweens::ShakePosition(Node* node, float duration, const glm::vec3& strength, int vibrato,
                                  float randomness, bool fadeOut) {
    return CreateShake(TweenKind::ShakePosition, node, duration, strength, vibrato, randomness, fadeOut);
}
TweenHandle Tweens::ShakePosition(Node* node, float duration, float strength, int vibrato, float randomness,
                                  bool fadeOut) {
    // A single strength is used for x, y and z alike.
    return ShakePosition(node, duration, glm::vec3(strength), vibrato, randomness, fadeOut);
}
TweenHandle Tweens::ShakeRotation(Node* node, float duration, const glm::vec3& strength, int vibrato,
                                  float randomness, bool fadeOut) {
    return CreateShake(TweenKind::ShakeRotation, node, duration, strength, vibrato, randomness, fadeOut);
}
TweenHandle Tweens::ShakeRotation(Node* node, float duration, float strength, int vibrato, float randomness,
                                  bool fadeOut) {
    return ShakeRotation(node, duration, glm::vec3(strength), vibrato, randomness, fadeOut);
}
TweenHandle Tweens::ShakeScale(Node* node, float duration, const glm::vec3& strength, int vibrato,
                               float randomness, bool fadeOut) {
    return CreateShake(TweenKind::ShakeScale, node, duration, strength, vibrato, randomness, fadeOut);
}
TweenHandle Tweens::ShakeScale(Node* node, float duration, float strength, int vibrato, float randomness,
                               bool fadeOut) {
    return ShakeScale(node, duration, glm::vec3(strength), vibrato, randomness, fadeOut);
}

TweenHandle Tweens::CreatePunch(TweenKind kind, Node* node, const glm::vec3& punch, float duration,
                                int vibrato, float elasticity) {
    // Like a shake, a punch leaves the end value at zero and works from `from` and `strength`, but
    // it needs no seed.
    TweenHandle handle = CreateNodeTween(kind, node, glm::vec4(0.0f), duration);
    if (TweenSlot* s = handle.Slot()) {
        s->strength = punch;
        s->vibrato = std::max(1, vibrato);
        // An elasticity outside 0 to 1 is brought to the nearer limit, so 1.5 acts as 1.
        s->elasticity = std::clamp(elasticity, 0.0f, 1.0f);
    }
    return handle;
}
TweenHandle Tweens::PunchPosition(Node* node, const glm::vec3& punch, float duration, int vibrato,
                                  float elasticity) {
    return CreatePunch(TweenKind::PunchPosition, node, punch, duration, vibrato, elasticity);
}
TweenHandle Tweens::PunchRotation(Node* node, const glm::vec3& punch, float duration, int vibrato,
                                  float elasticity) {
    return CreatePunch(TweenKind::PunchRotation, node, punch, duration, vibrato, elasticity);
}
TweenHandle Tweens::PunchScale(Node* node, const glm::vec3& punch, float duration, int vibrato,
                               float elasticity) {
    return CreatePunch(TweenKind::PunchScale, node, punch, duration, vibrato, elasticity);
}

SequenceHandle Tweens::Sequence() {
    TweenHandle handle = Create(TweenKind::Sequence, 0.0f);
    // Replaces the slot's default of OutQuad, which suits single tweens.
    if (TweenSlot* s = handle.Slot()) s->ease = Ease::Linear;
    return SequenceHandle(handle);
}

// ---------------------------------------------------------------- control

int Tweens::Kill(const void* target, bool complete) {
    Tweens* self = instance_;
    // A null target matches nothing; without this test it would match every tween that has no
    // target.
    if (!self || !target) return 0;
    int touched = 0;
    for (std::size_t i = 0; i < self->active_.size(); ++i) {
        // The loop runs by position and copies the entry because completing or killing can run
        // callbacks that add to active_ and move its storage.
        const ActiveEntry e = self->active_[i];
        TweenSlot& s = self->SlotAt(e.index);
        // Only tweens outside sequences are considered, so a child with this target is neither
        // killed nor counted; the sequence is matched by its own target.
        if (!self->IsLive(e.index, e.generation) || s.parent != kNoTween || s.target != target) continue;
        // Completion has to come before the kill, as a killed slot no longer counts as live.
        if (complete) self->CompleteSlot(e.index);
        self->KillSlot(e.index, true);
        ++touched;
    }
    return touched;
}

int Tweens::Complete(const void* target) {
    Tweens* self = instance_;
    if (!self || !target) return 0;
    int touched = 0;
    for (std::size_t i = 0; i < self->active_.size(); ++i) {
        const ActiveEntry e = self->active_[i];
        TweenSlot& s = self->SlotAt(e.index);
        if (!self->IsLive(e.index, e.generation) || s.parent != kNoTween || s.target != target) continue;
        // Unlike Kill with `complete` set, this loop does not kill the slot itself.
        self->CompleteSlot(e.index);
        ++touched;
    }
    return touched;
}

int Tweens::KillById(int id, bool complete) {
    Tweens* self = instance_;
    if (!self) return 0;
    int touched = 0;
    for (std::size_t i = 0; i < self->active_.size(); ++i) {
        const ActiveEntry e = self->active_[i];
        TweenSlot& s = self->SlotAt(e.index);
        // Slots start with id 0, so passing 0 matches every tween outside a sequence that was
        // never given an id.
        if (!self->IsLive(e.index, e.generation) || s.parent != kNoTween || s.id != id) continue;
        if (complete) self->CompleteSlot(e.index);
        self->KillSlot(e.index, true);
        ++touched;
    }
    return touched;
}

int Tweens::KillAll(bool complete) {
    Tweens* self = instance_;
    if (!self) return 0;
    int touched = 0;
    for (std::size_t i = 0; i < self->active_.size(); ++i) {
        const ActiveEntry e = self->active_[i];
        // Children are passed over here because KillSlot takes them along with their sequence.
        if (!self->IsLive(e.index, e.generation) || self->SlotAt(e.index).parent != kNoTween) continue;
        if (complete) self->CompleteSlot(e.index);
        self->KillSlot(e.index, true);
        ++touched;
    }
    return touched;
}

int Tweens::SetPaused(const void* target, bool paused) {
    Tweens* self = instance_;
    if (!self || !target) return 0;
    int touched = 0;
    // No callback runs in this loop, so iterating over active_ by reference is enough here, unlike
    // in Kill.
    for (const ActiveEntry& e : self->active_) {
        TweenSlot& s = self->SlotAt(e.index);
        if (!self->IsLive(e.index, e.generation) || s.parent != kNoTween || s.target != target) continue;
        // Tweens already in the requested state are counted too, so the result is the number
        // matched and not the number changed.
        s.paused = paused;
        ++touched;
    }
    return touched;
}

int Tweens::Pause(const void* target) {
    return SetPaused(target, true);
}

int Tweens::Play(const void* target) {
    // Only the pause is lifted; a tween that has already completed is still skipped by Update.
    return SetPaused(target, false);
}

bool Tweens::IsTweening(const void* target) {
    Tweens* self = instance_;
    if (!self || !target) return false;
    for (const ActiveEntry& e : self->active_) {
        const TweenSlot& s = self->SlotAt(e.index);
        // Paused and completed tweens do not count as running, and a target used only inside a
        // sequence gives false unless the sequence has that target itself.
        if (self->IsLive(e.index, e.generation) && s.parent == kNoTween && s.target == target && !s.paused &&
            !s.completed)
            return true;
    }
    return false;
}

}  // namespace eh
