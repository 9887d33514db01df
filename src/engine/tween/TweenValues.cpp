/*
 * Turns a tween's progress into a concrete value and writes it to a variable, a setter or a node.
 * CaptureStart comes first: it stores the starting value in `from` and, where a relative end has
 * to become absolute, rewrites `to`. Apply then eases the fraction, combines the two ends and
 * writes the result. Floats, vectors and quaternions share the same pair of vec4 fields, so the
 * kind, value type and rotate mode decide how their contents are read. Shakes and punches use
 * `from` as a fixed base and add an offset to it.
 */
#include <cmath>

#include "engine/math/Rotation.h"
#include "engine/runtime/Node.h"
#include "engine/tween/ShakePath.h"
#include "engine/tween/Tweens.h"

namespace eh {

namespace {

glm::vec4 FromQuat(const glm::quat& q) {
    // Stored as x, y, z, w, while the glm::quat constructor in ToQuat takes w first. The two
    // functions must stay matched.
    return {q.x, q.y, q.z, q.w};
}
glm::quat ToQuat(const glm::vec4& v) {
    return glm::quat(v.w, v.x, v.y, v.z);
}

// from * (1 - e) + to * e lands exactly on `to` at e = 1; Incremental loops add whole changes.
glm::vec4 Blend(const glm::vec4& from, const glm::vec4& to, float e, float extraLoops) {
    glm::vec4 v = from * (1.0f - e) + to * e;
    // The whole change is added once per finished loop: from 2 to 5 at e = 0.5 with two loops
    // behind it gives 3.5 + 6 = 9.5.
    if (extraLoops != 0.0f) v += (to - from) * extraLoops;
    return v;
}

glm::vec3 KeepAxes(glm::vec3 value, const glm::vec3& current, std::uint8_t axes) {
    for (int i = 0; i < 3; ++i)
        if (!(axes & (1 << i))) value[i] = current[i];
    return value;
}

// Scales the angle and keeps the axis: a 90 degree turn with exponent 2 becomes 180 degrees about
// the same axis.
glm::quat PowQuat(const glm::quat& q, float exponent) {
    const float angle = glm::angle(q);
    // A turn this small has no meaningful axis, so it counts as no rotation at all.
    if (std::abs(angle) < 1e-6f) return glm::quat(1, 0, 0, 0);
    return glm::angleAxis(angle * exponent, glm::axis(q));
}

// Widens the variable to a vec4 with unused components at zero, so that Blend can treat each type
// alike. The field must really have the type named by valueType, since the pointer is cast without
// a check.
glm::vec4 ReadField(const TweenSlot& s) {
    switch (s.valueType) {
        case TweenValueType::Float:
            return {*static_cast<const float*>(s.field), 0, 0, 0};
        case TweenValueType::Int:
            return {static_cast<float>(*static_cast<const int*>(s.field)), 0, 0, 0};
        case TweenValueType::Vec2:
            return glm::vec4(*static_cast<const glm::vec2*>(s.field), 0, 0);
        case TweenValueType::Vec3:
            return glm::vec4(*static_cast<const glm::vec3*>(s.field), 0);
        case TweenValueType::Vec4:
            return *static_cast<const glm::vec4*>(s.field);
    }
    return glm::vec4(0.0f);
}

void WriteField(const TweenSlot& s, const glm::vec4& v) {
    switch (s.valueType) {
        case TweenValueType::Float:
            *static_cast<float*>(s.field) = v.x;
            break;
        case TweenValueType::Int:
            *static_cast<int*>(s.field) = static_cast<int>(v.x);
            break;
        case TweenValueType::Vec2:
            *static_cast<glm::vec2*>(s.field) = glm::vec2(v);
            break;
        case TweenValueType::Vec3:
            *static_cast<glm::vec3*>(s.field) = glm::vec3(v);
            break;
        case TweenValueType::Vec4:
            *static_cast<glm::vec4*>(s.field) = v;
            break;
    }
}

glm::quat CurrentRotation(const TweenSlot& s) {
    // Rotate works on the node's Rotation, while the other kinds that get here use LocalRotation.
    // SetRotation makes the same choice, so a value is written back in the space it was read from.
    return s.kind == TweenKind::Rotate ? s.node->Rotation() : s.node->LocalRotation();
}

void SetRotation(const TweenSlot& s, const glm::quat& q) {
    if (s.kind == TweenKind::Rotate) {
        s.node->SetRotation(q);
    } else {
        s.node->SetLocalRotation(q);
    }
}

// Brings both ends into the form ApplyRotation expects for the mode: two quaternions for Fast, two
// sets of Euler angles for FastBeyond360, and a quaternion start with Euler angles to add for
// LocalAxisAdd. It must run once per tween, because Fast replaces Euler angles in `to` with a
// quaternion that a second run would misread.
void CaptureRotation(TweenSlot& s) {
    const glm::quat current = CurrentRotation(s);
    switch (s.rotateMode) {
        case RotateMode::Fast: {
            glm::quat end;
            if (s.endIsQuat) {
                end = ToQuat(s.to);
                // Multiplying on the right applies the relative turn about the node's own axes,
                // whereas the Euler branch below adds the angles component by component.
                if (s.relative) end = current * end;
            } else {
                const glm::vec3 euler = s.relative ? QuatToEuler(current) + glm::vec3(s.to) : glm::vec3(s.to);
                end = EulerToQuat(euler);
            }
            s.from = FromQuat(current);
            s.to = FromQuat(end);
            break;
        }
        case RotateMode::FastBeyond360:
            // The end stays as plain angles, so a turn from 0 to 720 passes through 360 instead of
            // collapsing to no movement.
            s.from = glm::vec4(QuatToEuler(current), 0.0f);
            if (s.relative) s.to += s.from;
            break;
        case RotateMode::LocalAxisAdd:
            // `to` is left alone, since in this mode it is already an amount to add, whether or
            // not the tween is relative.
            s.from = FromQuat(current);
            break;
    }
}

void ApplyRotation(const TweenSlot& s, float e, float extraLoops) {
    switch (s.rotateMode) {
        case RotateMode::Fast: {
            const glm::quat a = ToQuat(s.from);
            const glm::quat b = ToQuat(s.to);
            // At the end b is used as it is, so the final rotation carries no rounding from slerp.
            glm::quat q = e >= 1.0f ? b : glm::slerp(a, b, e);
            // b * inverse(a) is the turn made by one loop. Raised to the number of finished loops
            // and multiplied on the left, it carries q onwards: with a 90 degree loop and two
            // loops done, q is turned 180 degrees further.
            if (extraLoops != 0.0f) q = PowQuat(b * glm::inverse(a), extraLoops) * q;
            SetRotation(s, q);
            break;
        }
        case RotateMode::FastBeyond360:
            SetRotation(s, EulerToQuat(glm::vec3(Blend(s.from, s.to, e, extraLoops))));
            break;
        case RotateMode::LocalAxisAdd:
            // The angles are scaled before they become a quaternion, so large turns survive: 90
            // degrees about y at e = 0.5 in the third Incremental loop gives 90 * (0.5 + 2) = 225
            // degrees from the start.
            SetRotation(s, ToQuat(s.from) * EulerToQuat(glm::vec3(s.to) * (e + extraLoops)));
            break;
    }
}

// The same as ShakePath::Shake, with the two waypoints around the current time kept in the slot:
// they cost a few sines each and change only a few times per shake.
glm::vec3 ShakeOffset(const TweenSlot& s, ShakePathCache& path, std::uint32_t seed, float e) {
    const int count = ShakePath::WaypointCount(s.vibrato, s.duration);
    const ShakePath::Point at = ShakePath::Locate(count, e);
    // The seed is compared too, because a new loop can land on the same waypoint index with a
    // different path. Strength, vibrato, duration and the other inputs are not compared, so they
    // are taken to stay fixed while the shake runs.
    if (at.index != path.index || seed != path.seed) {
        path.index = at.index;
        path.seed = seed;
        path.from = ShakePath::ShakeWaypoint(s.strength, count, s.randomness, s.fadeOut, seed, at.index);
        path.to = ShakePath::ShakeWaypoint(s.strength, count, s.randomness, s.fadeOut, seed, at.index + 1);
    }
    return ShakePath::Blend(path.from, path.to, at.fraction);
}

glm::vec3 PathOffset(const TweenSlot& s, ShakePathCache& path, int loop, float e) {
    const bool punch = s.kind == TweenKind::PunchPosition || s.kind == TweenKind::PunchRotation ||
                       s.kind == TweenKind::PunchScale;
    // A punch has no random part, so it ignores the loop number, the seed and the cache.
    if (punch) return ShakePath::Punch(s.strength, s.vibrato, s.duration, s.elasticity, e);
    // Every loop of an endless shake takes a fresh path.
    const std::uint32_t seed = s.seed + static_cast<std::uint32_t>(loop) * 0x632be5abu;
    return ShakeOffset(s, path, seed, e);
}

}  // namespace

// Records where the tween starts, which has to happen before the first Apply. Run it only once for
// a relative tween: with a start of 10 and an end of 5, `to` becomes 15, and a second run would
// add the start again. The node kinds use s.node unchecked, so a muted slot, whose node is null,
// must not get here.
void Tweens::CaptureStart(std::uint32_t index) {
    TweenSlot& s = SlotAt(index);
    switch (s.kind) {
        case TweenKind::Field:
        case TweenKind::Accessor:
            s.from = s.kind == TweenKind::Field ? ReadField(s) : CallbacksAt(index).get();
            if (s.relative) s.to += s.from;
            break;
        case TweenKind::Move:
        case TweenKind::Jump:
            s.from = glm::vec4(s.node->Position(), 0.0f);
            if (s.relative) s.to += s.from;
            break;
        case TweenKind::LocalMove:
        case TweenKind::LocalJump:
            s.from = glm::vec4(s.node->LocalPosition(), 0.0f);
            if (s.relative) s.to += s.from;
            break;
        case TweenKind::Scale:
            s.from = glm::vec4(s.node->LocalScale(), 0.0f);
            if (s.relative) s.to += s.from;
            break;
        case TweenKind::Rotate:
        case TweenKind::LocalRotate:
            CaptureRotation(s);
            break;
        case TweenKind::ShakePosition:
        case TweenKind::PunchPosition:
            // For shakes and punches this is the resting position that offsets are added to; `to`
            // plays no part.
            s.from = glm::vec4(s.node->LocalPosition(), 0.0f);
            break;
        case TweenKind::ShakeScale:
        case TweenKind::PunchScale:
            s.from = glm::vec4(s.node->LocalScale(), 0.0f);
            break;
        case TweenKind::ShakeRotation:
        case TweenKind::PunchRotation:
            s.from = FromQuat(s.node->LocalRotation());
            break;
        case TweenKind::Empty:
        case TweenKind::Callback:
        case TweenKind::Sequence:
            break;
    }
}

// Writes the value for one moment of one loop. It does not look at `muted` or test the node, so
// the caller has to skip muted slots.
void Tweens::Apply(std::uint32_t index, int loop, float fraction) {
    TweenSlot& s = SlotAt(index);
    // Nothing is written while visuals are hidden, and the slot's time is not touched here.
    if (s.visualOnly && !visualsShown_) return;
    const float e = EvaluateEase(s.ease, fraction, s.shape);
    // Only Incremental loops build on earlier ones; for the other loop types the loop number
    // matters here just to the shake seed.
    const float extraLoops = s.loopType == LoopType::Incremental ? static_cast<float>(loop) : 0.0f;
    switch (s.kind) {
        case TweenKind::Field:
        case TweenKind::Accessor: {
            glm::vec4 v = Blend(s.from, s.to, e, extraLoops);
            if (s.valueType == TweenValueType::Int) v.x = std::round(v.x);
            // 15 is the mask for x, y, z and w together. With fewer bits the current value is read
            // again on each call, so a Fade, which sets only the w bit, leaves room for something
            // else to change the colour at the same time.
            if ((s.axes & 15) != 15) {
                const glm::vec4 current =
                    s.kind == TweenKind::Field ? ReadField(s) : CallbacksAt(index).get();
                for (int i = 0; i < 4; ++i)
                    if (!(s.axes & (1 << i))) v[i] = current[i];
            }
            if (s.kind == TweenKind::Field) {
                WriteField(s, v);
            } else {
                // The setter is the last thing done with the slot, so nothing here depends on what
                // that callback changes.
                CallbacksAt(index).set(v);
            }
            break;
        }
        case TweenKind::Move: {
            const glm::vec3 p(Blend(s.from, s.to, e, extraLoops));
            // The node's position is read only when an axis is masked out.
            s.node->SetPosition((s.axes & AxisAll) == AxisAll ? p : KeepAxes(p, s.node->Position(), s.axes));
            break;
        }
        case TweenKind::LocalMove: {
            const glm::vec3 p(Blend(s.from, s.to, e, extraLoops));
            s.node->SetLocalPosition(
                (s.axes & AxisAll) == AxisAll ? p : KeepAxes(p, s.node->LocalPosition(), s.axes));
            break;
        }
        case TweenKind::Scale:
            s.node->SetLocalScale(glm::vec3(Blend(s.from, s.to, e, extraLoops)));
            break;
        case TweenKind::Jump:
        case TweenKind::LocalJump: {
            glm::vec3 p(Blend(s.from, s.to, e, extraLoops));
            // The hop is added on top of the blended path, so a jump can also climb or descend
            // towards its end.
            p.y += s.jumpPower * ShakePath::JumpArc(e, s.jumpCount);
            if (s.kind == TweenKind::Jump) {
                s.node->SetPosition(p);
            } else {
                s.node->SetLocalPosition(p);
            }
            break;
        }
        case TweenKind::Rotate:
        case TweenKind::LocalRotate:
            ApplyRotation(s, e, extraLoops);
            break;
        case TweenKind::ShakePosition:
        case TweenKind::PunchPosition:
            // The offset is added to the captured start and not to the node's present position, so
            // offsets do not pile up from frame to frame.
            s.node->SetLocalPosition(glm::vec3(s.from) + PathOffset(s, ShakePathAt(index), loop, e));
            break;
        case TweenKind::ShakeScale:
        case TweenKind::PunchScale:
            s.node->SetLocalScale(glm::vec3(s.from) + PathOffset(s, ShakePathAt(index), loop, e));
            break;
        case TweenKind::ShakeRotation:
        case TweenKind::PunchRotation: {
            const glm::vec3 offset = PathOffset(s, ShakePathAt(index), loop, e);
            const glm::quat base = ToQuat(s.from);
            // A zero offset writes the base itself, which restores the starting rotation without
            // rounding. Other offsets turn the node about its own axes.
            s.node->SetLocalRotation(offset == glm::vec3(0.0f) ? base : base * EulerToQuat(offset));
            break;
        }
        case TweenKind::Empty:
        case TweenKind::Callback:
        case TweenKind::Sequence:
            break;
    }
}

}  // namespace eh
