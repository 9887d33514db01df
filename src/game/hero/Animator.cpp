/*
 * Stores animation parameters in a flat list searched by hashed id. Writes go through At, which
 * creates a missing parameter, while const reads go through Find and report 0 or false for one
 * never written. Bools and triggers share the same flag, so one id should serve only one of these
 * uses.
 */
#include "game/hero/Animator.h"

#include <algorithm>
#include <cstdint>

namespace eh {

// 32-bit FNV-1a. The arithmetic is unsigned so that overflow wraps, and the cast makes bytes above
// 127 hash alike whether char is signed or not. The resulting id may be negative.
int Animator::StringToHash(std::string_view name) {
    std::uint32_t h = 2166136261u;
    for (char c : name)
        h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    return static_cast<int>(h);
}

// The reference points into a vector, so a later call that appends a parameter can invalidate it;
// use it before calling At again.
Animator::Parameter& Animator::At(int id) {
    for (auto& p : parameters_)
        if (p.id == id) return p;
    parameters_.push_back(Parameter{id});
    return parameters_.back();
}

const Animator::Parameter* Animator::Find(int id) const {
    for (const auto& p : parameters_)
        if (p.id == id) return &p;
    return nullptr;
}

void Animator::SetFloat(int id, float value) {
    Parameter& p = At(id);
    p.value = value;
    // Clears the speed left by damping, so a later damped call starts from rest.
    p.velocity = 0.0f;
}

void Animator::SetFloat(int id, float target, float dampTime, float dt) {
    Parameter& p = At(id);
    // Also keeps the division by dampTime below from dividing by zero.
    if (dampTime <= 0.0f || dt <= 0.0f) {
        p.value = target;
        return;
    }
    // Critically damped smoothing (the usual SmoothDamp form).
    const float omega = 2.0f / dampTime;
    // Example with dampTime 0.1, dt 0.02, value 0 at rest and target 1: omega is 20, x is 0.4, e
    // about 0.670, change -1 and temp -0.4. The velocity becomes about 5.36 and the value about
    // 0.062, a soft start that speeds up on the next calls.
    const float x = omega * dt;
    const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = p.value - target;
    const float temp = (p.velocity + omega * change) * dt;
    p.velocity = (p.velocity - omega * temp) * e;
    p.value = target + (change + temp) * e;
}

float Animator::GetFloat(int id) const {
    const Parameter* p = Find(id);
    return p ? p->value : 0.0f;
}

void Animator::SetBool(int id, bool value) {
    At(id).flag = value;
}

bool Animator::GetBool(int id) const {
    const Parameter* p = Find(id);
    return p && p->flag;
}

void Animator::SetTrigger(int id) {
    Parameter& p = At(id);
    p.flag = true;
    // The count keeps growing when the flag is consumed or reset, so repeated firings can still be
    // told apart.
    ++p.fired;
}

void Animator::ResetTrigger(int id) {
    At(id).flag = false;
}

bool Animator::IsTriggerSet(int id) const {
    return GetBool(id);
}

// Reads and clears in one step: several SetTrigger calls before it yield a single true.
bool Animator::ConsumeTrigger(int id) {
    Parameter& p = At(id);
    const bool was = p.flag;
    p.flag = false;
    return was;
}

int Animator::TriggerCount(int id) const {
    const Parameter* p = Find(id);
    return p ? p->fired : 0;
}

// Zeroes values and flags but keeps the parameters and their fired counts, so TriggerCount carries
// on across a rebind.
void Animator::Rebind() {
    ++rebinds_;
    for (auto& p : parameters_) {
        p.value = p.velocity = 0.0f;
        p.flag = false;
    }
}

}  // namespace eh
