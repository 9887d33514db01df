#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace eh {

// An animator's parameters: floats (set at once or approached with a damping time), bools and
// triggers, by name. Names are hashed to identifiers once, as the drivers keep them. The renderer
// reads the state to pose bodies; a trigger stays set until something consumes it or Reset().
class Animator {
public:
    static int StringToHash(std::string_view name);

    void SetFloat(int id, float value);
    // Moves toward the value like a critically damped spring with the given smoothing time.
    void SetFloat(int id, float value, float dampTime, float deltaTime);
    float GetFloat(int id) const;
    void SetBool(int id, bool value);
    bool GetBool(int id) const;
    void SetTrigger(int id);
    void ResetTrigger(int id);
    bool IsTriggerSet(int id) const;
    // Takes the trigger: true once per SetTrigger.
    bool ConsumeTrigger(int id);
    // How many times the trigger was set since the animator was made (for tests and presenters).
    int TriggerCount(int id) const;
    // Back to the default state: floats 0, bools false, triggers cleared.
    void Rebind();
    // How many times Rebind ran (presenters tell a fresh start from a state that stayed).
    int RebindCount() const { return rebinds_; }

private:
    struct Parameter {
        int id;
        float value = 0.0f;
        float velocity = 0.0f;
        bool flag = false;
        int fired = 0;
    };
    Parameter& At(int id);
    const Parameter* Find(int id) const;
    std::vector<Parameter> parameters_;
    int rebinds_ = 0;
};

}  // namespace eh
