#pragma once

#include <cstdint>
#include <glm/glm.hpp>

#include "engine/tween/Ease.h"
#include "engine/tween/InlineFunction.h"
#include "engine/tween/TweenTypes.h"

namespace eh {

class Node;

// What a pooled tween drives. Internal to the tween manager; game code holds handles.
enum class TweenKind : std::uint8_t {
    Empty,     // timing only: delayed calls
    Callback,  // a callback placed in a sequence
    Sequence,
    Field,     // a value in memory
    Accessor,  // a value behind a getter and a setter
    Move,
    LocalMove,
    Jump,
    LocalJump,
    Rotate,
    LocalRotate,
    Scale,
    ShakePosition,
    ShakeRotation,
    ShakeScale,
    PunchPosition,
    PunchRotation,
    PunchScale,
};

enum class TweenValueType : std::uint8_t { Float, Int, Vec2, Vec3, Vec4 };

enum TweenCallbackBit : std::uint8_t {
    kOnStartBit = 1,
    kOnUpdateBit = 2,
    kOnStepCompleteBit = 4,
    kOnCompleteBit = 8,
    kOnKillBit = 16,
};

inline constexpr std::uint32_t kNoTween = 0xffffffffu;

// The state the update loop reads every frame.
struct TweenSlot {
    std::uint32_t generation = 1;
    bool alive = false;
    TweenKind kind = TweenKind::Empty;
    TweenValueType valueType = TweenValueType::Float;
    Ease ease = Ease::OutQuad;
    LoopType loopType = LoopType::Restart;
    RotateMode rotateMode = RotateMode::Fast;
    std::uint8_t axes = AxisAll | 8;  // x, y, z and w
    std::uint8_t callbackBits = 0;
    bool paused = false;
    bool realTime = false;
    bool relative = false;
    bool autoKill = true;
    bool started = false;
    bool completed = false;
    bool muted = false;  // a sequence child whose target is gone: keeps its time, touches nothing
    bool endIsQuat = false;
    bool fadeOut = true;
    bool visualOnly = false;  // moves only what is drawn: idle while nothing is
    EaseShape shape;
    int loops = 1;  // -1: endless
    int completedLoops = 0;
    int id = 0;
    float delay = 0.0f;
    float duration = 0.0f;
    double time = 0.0;  // since creation, delay included

    Node* node = nullptr;
    void* field = nullptr;
    const void* target = nullptr;
    const void* countedNode = nullptr;  // what the target filter counted for this slot
    const void* countedTarget = nullptr;

    glm::vec4 from{0.0f};
    glm::vec4 to{0.0f};
    glm::vec3 strength{0.0f};  // shake strength, punch vector
    float randomness = 90.0f;
    float elasticity = 1.0f;
    int vibrato = 10;
    std::uint32_t seed = 0;
    float jumpPower = 0.0f;
    int jumpCount = 1;

    // Sequences and their children
    std::uint32_t parent = kNoTween;
    std::uint32_t firstChild = kNoTween;
    std::uint32_t lastChild = kNoTween;
    std::uint32_t nextSibling = kNoTween;
    std::uint32_t prevSibling = kNoTween;
    float startInParent = 0.0f;
    float lastAddedStart = 0.0f;
    int sequenceLoop = 0;
    float sequencePosition = -1.0f;  // below 0 before the first frame of a loop
};

// A shake's waypoints either side of its current time, kept while the time stays between them
// (beside the slot, so that the slots of other tweens stay small).
struct ShakePathCache {
    int index = -1;  // of the first of the two waypoints; -1: none yet
    std::uint32_t seed = 0;
    glm::vec3 from{0.0f};
    glm::vec3 to{0.0f};
};

// The callables of a slot, kept apart from the per-frame state.
struct TweenCallbacks {
    InlineFunction<void()> onStart;
    InlineFunction<void()> onUpdate;
    InlineFunction<void()> onStepComplete;
    InlineFunction<void()> onComplete;
    InlineFunction<void()> onKill;
    InlineFunction<glm::vec4()> get;
    InlineFunction<void(const glm::vec4&)> set;

    void Clear() {
        onStart.Reset();
        onUpdate.Reset();
        onStepComplete.Reset();
        onComplete.Reset();
        onKill.Reset();
        get.Reset();
        set.Reset();
    }
};

}  // namespace eh
