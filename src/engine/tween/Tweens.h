#pragma once

#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/tween/TweenHandle.h"

namespace eh {

class Node;
class Scene;

// The tween manager of a scene. It runs as the scene's after-late-update system: game-time tweens
// advance by Time::deltaTime, real-time ones (SetUpdate(true)) by Time::unscaledDeltaTime. Create it
// after the scene it serves (`Tweens tweens(scene);`) so that it goes first; the most recent live
// manager is Instance(), which the static creation functions use.
//
// Tweens are pooled: slots live in fixed blocks that are reserved up front by SetCapacity and only
// ever added to. Callbacks, getters and setters are stored in InlineFunction buffers inside the
// slots, so a lambda capturing a few pointers (or a std::function) costs no allocation; larger
// callables are boxed on the heap. A tween's start value is read when it starts (after its delay).
// Destroying a node kills the tweens that move it or target it; inside a sequence such a tween is
// muted instead, so the rest of the sequence and its callbacks still run.
class Tweens {
public:
    explicit Tweens(Scene& scene, int tweenCapacity = 200, int sequenceCapacity = 50);
    Tweens(const Tweens&) = delete;
    Tweens& operator=(const Tweens&) = delete;
    ~Tweens();

    static Tweens* Instance() { return instance_; }

    // Reserves room for that many tweens and sequences; never shrinks.
    void SetCapacity(int tweens, int sequences);
    std::size_t SlotCount() const { return blocks_.size() * kBlockSize; }
    int ActiveCount() const;  // living top-level tweens and sequences
    // Advances every tween; the scene calls it after LateUpdate.
    void Update(float gameDelta, float realDelta);
    void SetRandomSeed(std::uint32_t seed) { nextSeed_ = seed; }
    // Whether anything is drawn (a headless run draws nothing); visual-only tweens then hold still.
    void SetVisualsShown(bool shown) { visualsShown_ = shown; }
    bool VisualsShown() const { return visualsShown_; }

    // ---- values (a value in memory is its tween's target: Kill(&value) stops it)
    static TweenHandle To(float& value, float end, float duration);
    static TweenHandle To(int& value, int end, float duration);
    static TweenHandle To(glm::vec2& value, const glm::vec2& end, float duration);
    static TweenHandle To(glm::vec3& value, const glm::vec3& end, float duration);
    static TweenHandle To(glm::vec4& value, const glm::vec4& end, float duration);
    // A getter/setter pair of float, int, glm::vec2, glm::vec3 or glm::vec4.
    template <class Get, class Set>
    static TweenHandle To(Get&& get, Set&& set,
                          std::type_identity_t<std::decay_t<std::invoke_result_t<Get&>>> end, float duration);
    static TweenHandle Color(glm::vec4& colour, const glm::vec4& end, float duration);
    static TweenHandle Fade(glm::vec4& colour, float alpha, float duration);  // alpha only
    static TweenHandle Fill(float& amount, float end, float duration);
    template <class F>
    static TweenHandle DelayedCall(float delay, F&& callback);

    // ---- node transforms (the node is the tween's target)
    static TweenHandle Move(Node* node, const glm::vec3& end, float duration);
    static TweenHandle MoveX(Node* node, float end, float duration);
    static TweenHandle MoveY(Node* node, float end, float duration);
    static TweenHandle MoveZ(Node* node, float end, float duration);
    static TweenHandle LocalMove(Node* node, const glm::vec3& end, float duration);
    static TweenHandle LocalMoveX(Node* node, float end, float duration);
    static TweenHandle LocalMoveY(Node* node, float end, float duration);
    static TweenHandle LocalMoveZ(Node* node, float end, float duration);
    // Hops `jumps` times on the way, each peaking `power` above the straight line.
    static TweenHandle Jump(Node* node, const glm::vec3& end, float power, int jumps, float duration);
    static TweenHandle LocalJump(Node* node, const glm::vec3& end, float power, int jumps, float duration);
    static TweenHandle Rotate(Node* node, const glm::vec3& eulerDegrees, float duration,
                              RotateMode mode = RotateMode::Fast);
    static TweenHandle Rotate(Node* node, const glm::quat& end, float duration);
    static TweenHandle LocalRotate(Node* node, const glm::vec3& eulerDegrees, float duration,
                                   RotateMode mode = RotateMode::Fast);
    static TweenHandle LocalRotate(Node* node, const glm::quat& end, float duration);
    static TweenHandle Scale(Node* node, const glm::vec3& end, float duration);
    static TweenHandle Scale(Node* node, float end, float duration);

    // Shakes wander around the start (local) value and end exactly on it. vibrato: shakes per
    // second; randomness: degrees (0..180) each new direction may stray from the reverse of the last.
    static TweenHandle ShakePosition(Node* node, float duration, const glm::vec3& strength, int vibrato = 10,
                                     float randomness = 90.0f, bool fadeOut = true);
    static TweenHandle ShakePosition(Node* node, float duration, float strength = 1.0f, int vibrato = 10,
                                     float randomness = 90.0f, bool fadeOut = true);
    static TweenHandle ShakeRotation(Node* node, float duration, const glm::vec3& strength, int vibrato = 10,
                                     float randomness = 90.0f, bool fadeOut = true);
    static TweenHandle ShakeRotation(Node* node, float duration, float strength = 90.0f, int vibrato = 10,
                                     float randomness = 90.0f, bool fadeOut = true);
    static TweenHandle ShakeScale(Node* node, float duration, const glm::vec3& strength, int vibrato = 10,
                                  float randomness = 90.0f, bool fadeOut = true);
    static TweenHandle ShakeScale(Node* node, float duration, float strength = 1.0f, int vibrato = 10,
                                  float randomness = 90.0f, bool fadeOut = true);
    // Punches spring towards `punch` and back, `vibrato` times a second; elasticity 0..1 is how far
    // each swing goes past the start.
    static TweenHandle PunchPosition(Node* node, const glm::vec3& punch, float duration, int vibrato = 10,
                                     float elasticity = 1.0f);
    static TweenHandle PunchRotation(Node* node, const glm::vec3& punch, float duration, int vibrato = 10,
                                     float elasticity = 1.0f);
    static TweenHandle PunchScale(Node* node, const glm::vec3& punch, float duration, int vibrato = 10,
                                  float elasticity = 1.0f);

    static SequenceHandle Sequence();

    // ---- control by target or id: top-level tweens and sequences (steps follow their sequence);
    // each returns how many it touched
    static int Kill(const void* target, bool complete = false);
    static int Complete(const void* target);
    static int KillById(int id, bool complete = false);
    static int KillAll(bool complete = false);
    static int Pause(const void* target);
    static int Play(const void* target);
    static bool IsTweening(const void* target);

private:
    friend class TweenHandleBase;
    friend class SequenceHandle;

    static constexpr std::size_t kBlockSize = 256;
    static constexpr std::size_t kFilterSize = 1024;
    struct Block {
        TweenSlot slots[kBlockSize];
        TweenCallbacks callbacks[kBlockSize];
        ShakePathCache shakePaths[kBlockSize];
    };
    struct ActiveEntry {
        std::uint32_t index;
        std::uint32_t generation;
    };

    static Tweens* FromSerial(std::uint32_t serial);
    TweenSlot& SlotAt(std::uint32_t index) { return blocks_[index / kBlockSize]->slots[index % kBlockSize]; }
    TweenCallbacks& CallbacksAt(std::uint32_t index) {
        return blocks_[index / kBlockSize]->callbacks[index % kBlockSize];
    }
    ShakePathCache& ShakePathAt(std::uint32_t index) {
        return blocks_[index / kBlockSize]->shakePaths[index % kBlockSize];
    }
    TweenHandleBase HandleOf(std::uint32_t index) { return {serial_, index, SlotAt(index).generation}; }
    bool IsLive(std::uint32_t index, std::uint32_t generation) {
        const TweenSlot& s = SlotAt(index);
        return s.alive && s.generation == generation;
    }

    // Pool
    void Grow(std::size_t slots);
    std::uint32_t Allocate(TweenKind kind, float duration);
    void KillSlot(std::uint32_t index, bool fireOnKill);
    void ReleaseKilled();
    void CompactActive();
    static int SetPaused(const void* target, bool paused);
    static TweenHandle Create(TweenKind kind, float duration);
    static TweenHandle CreateNodeTween(TweenKind kind, Node* node, const glm::vec4& end, float duration);
    static TweenHandle CreateField(void* field, TweenValueType type, const glm::vec4& end, float duration);
    static TweenHandle CreateAccessor(TweenValueType type, InlineFunction<glm::vec4()> get,
                                      InlineFunction<void(const glm::vec4&)> set, const glm::vec4& end,
                                      float duration);
    static TweenHandle CreateShake(TweenKind kind, Node* node, float duration, const glm::vec3& strength,
                                   int vibrato, float randomness, bool fadeOut);
    static TweenHandle CreatePunch(TweenKind kind, Node* node, const glm::vec3& punch, float duration,
                                   int vibrato, float elasticity);
    static TweenHandle CreateAxisMove(TweenKind kind, Node* node, int axis, float end, float duration);
    static TweenHandle CreateJump(TweenKind kind, Node* node, const glm::vec3& end, float power, int jumps,
                                  float duration);
    static TweenHandle CreateRotation(TweenKind kind, Node* node, const glm::vec4& end, bool endIsQuat,
                                      RotateMode mode, float duration);

    // Target filter: counts per pointer hash, so destroying an untweened node costs one look-up.
    void Track(std::uint32_t index);
    void Untrack(std::uint32_t index);
    std::uint32_t& FilterCount(const void* p);
    void OnNodeDestroyed(Node* node);

    // Playback (TweenPlayback.cpp)
    void Advance(std::uint32_t index, float dt);
    void Goto(std::uint32_t index, double time);
    void GotoTween(std::uint32_t index, double time);
    void GotoSequence(std::uint32_t index, double time);
    void RenderSequenceLoop(std::uint32_t index, int loop, float fromPosition, float toPosition);
    void RenderContent(std::uint32_t index, float from, float to);
    void RewindChildren(std::uint32_t index);
    void CompleteSlot(std::uint32_t index);
    bool Fire(std::uint32_t index, InlineFunction<void()> TweenCallbacks::*member, std::uint8_t bit);
    static double FullDuration(const TweenSlot& s);

    // Sequences (TweenSequencing.cpp)
    bool AddToSequence(std::uint32_t sequence, std::uint32_t child, float atTime);
    void InsertChildSorted(TweenSlot& sequence, std::uint32_t child);

    // Values (TweenValues.cpp)
    void CaptureStart(std::uint32_t index);
    void Apply(std::uint32_t index, int loop, float fraction);

    template <class V>
    static constexpr TweenValueType ValueTypeOf();
    template <class V>
    static glm::vec4 Widen(const V& v);
    template <class V>
    static V Narrow(const glm::vec4& v);

    static inline Tweens* instance_ = nullptr;
    static inline Tweens* firstLive_ = nullptr;
    static inline std::uint32_t nextSerial_ = 1;

    Scene& scene_;
    Tweens* previousInstance_ = nullptr;
    Tweens* nextLive_ = nullptr;
    std::uint32_t serial_;
    int systemId_ = 0;
    int destroyListenerId_ = 0;
    std::vector<std::unique_ptr<Block>> blocks_;
    std::vector<std::uint32_t> free_;
    std::vector<std::uint32_t> killed_;
    std::vector<ActiveEntry> active_;
    std::array<std::uint32_t, kFilterSize> filter_{};
    bool updating_ = false;
    bool visualsShown_ = true;
    int callbackDepth_ = 0;
    std::uint32_t nextSeed_ = 0x9e3779b9u;
};

// ---------------------------------------------------------------- templates

template <class V>
constexpr TweenValueType Tweens::ValueTypeOf() {
    if constexpr (std::is_same_v<V, float>) {
        return TweenValueType::Float;
    } else if constexpr (std::is_same_v<V, int>) {
        return TweenValueType::Int;
    } else if constexpr (std::is_same_v<V, glm::vec2>) {
        return TweenValueType::Vec2;
    } else if constexpr (std::is_same_v<V, glm::vec3>) {
        return TweenValueType::Vec3;
    } else {
        static_assert(std::is_same_v<V, glm::vec4>, "tweened values are float, int, vec2, vec3 or vec4");
        return TweenValueType::Vec4;
    }
}

template <class V>
glm::vec4 Tweens::Widen(const V& v) {
    if constexpr (std::is_same_v<V, float> || std::is_same_v<V, int>) {
        return glm::vec4(static_cast<float>(v), 0.0f, 0.0f, 0.0f);
    } else if constexpr (std::is_same_v<V, glm::vec2>) {
        return glm::vec4(v, 0.0f, 0.0f);
    } else if constexpr (std::is_same_v<V, glm::vec3>) {
        return glm::vec4(v, 0.0f);
    } else {
        return v;
    }
}

template <class V>
V Tweens::Narrow(const glm::vec4& v) {
    if constexpr (std::is_same_v<V, float>) {
        return v.x;
    } else if constexpr (std::is_same_v<V, int>) {
        return static_cast<int>(v.x);  // already rounded by the tween
    } else if constexpr (std::is_same_v<V, glm::vec2>) {
        return glm::vec2(v);
    } else if constexpr (std::is_same_v<V, glm::vec3>) {
        return glm::vec3(v);
    } else {
        return v;
    }
}

template <class Get, class Set>
TweenHandle Tweens::To(Get&& get, Set&& set,
                       std::type_identity_t<std::decay_t<std::invoke_result_t<Get&>>> end, float duration) {
    using V = std::decay_t<std::invoke_result_t<Get&>>;
    static_assert(std::is_invocable_v<Set&, V>, "the setter takes the getter's value type");
    return CreateAccessor(
        ValueTypeOf<V>(), [g = std::forward<Get>(get)]() mutable { return Widen<V>(g()); },
        [s = std::forward<Set>(set)](const glm::vec4& v) mutable { s(Narrow<V>(v)); }, Widen<V>(end),
        duration);
}

template <class F>
TweenHandle Tweens::DelayedCall(float delay, F&& callback) {
    return Create(TweenKind::Empty, delay).SetEase(Ease::Linear).OnComplete(std::forward<F>(callback));
}

}  // namespace eh
