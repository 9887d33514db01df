#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/runtime/Component.h"

namespace eh {

class AnimationController;
class Node;
class Primitive;

// How one monster kind moves: authored with its body template.
struct EnemyGait {
    struct Limb {
        std::string node;
        float phase = 0.0f;  // 0..1 of a stride (or of a sway)
    };
    std::string body = "Body";  // the pose root: bobs, breathes, lunges and topples
    std::string head = "Head";  // nods into a bite (optional)
    std::string jaw;            // opens on a bite (optional)
    std::vector<Limb> legs;     // swing forward and back about their own x axis
    std::vector<Limb> sway;     // turn from side to side about their own y axis: tails, coils
    float strideHz = 2.0f;      // strides a second at full walk speed
    float legSwing = 30.0f;     // degrees each way at full walk speed
    float bob = 0.05f;          // units the body rises twice a stride
    float swayHz = 0.8f;        // side-to-side cycles a second at rest
    float swayDegrees = 12.0f;
    float hover = 0.0f;       // units a floating body drifts up and down at rest
    float breath = 0.03f;     // the body's swell, a fraction of its size
    float lunge = 0.35f;      // units the body darts forward in a bite
    float lungeTilt = 12.0f;  // degrees the body dips into a bite
    float lungeSeconds = 0.45f;
    float headNod = 20.0f;    // degrees
    float jawOpen = 35.0f;    // degrees
    float deathRoll = 90.0f;  // degrees the body rolls onto its side
    float deathLift = 0.0f;   // units the toppled body is raised, so that it lies on the ground
    float deathSeconds = 0.7f;
};

// Poses a monster's body from its animator (the AnimationController on the nearest node above the
// body): a walk cycle from "MoveBlendVertical", a lunge for every new "Attack", a topple that stays
// after "Death", breathing at rest, and back to rest at every Rebind. It moves only nodes inside the
// body, never the body's root, which the monster itself moves when it rises and burrows. Triggers are
// counted, not consumed. Nodes named "Eye" go dark in death.
class EnemyBodyMotion : public Component {
public:
    EnemyGait gait;
    AnimationController* animationController = nullptr;  // found above the body when not set

    bool Dead() const { return dead_; }

    void Start() override;
    void LateUpdate() override;

private:
    struct Posed {
        Node* node = nullptr;
        float phase = 0.0f;
        glm::vec3 position{0.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 scale{1.0f};
    };
    struct Eye {
        Primitive* primitive = nullptr;
        glm::vec3 emissive{0.0f};
        float emission = 0.0f;
    };

    void Collect();
    Posed Capture(Node* node, float phase = 0.0f) const;
    bool FindController();
    void ReadAnimator();
    void ToRest();
    void Advance(float dt, float walk);
    void Pose();
    void PoseBody(float lungeAmount, float death);
    void LightEyes(bool lit);
    float LungeAmount() const;
    float DeathAmount() const;

    bool collected_ = false;
    Posed body_, head_, jaw_;
    std::vector<Posed> legs_, sway_;
    std::vector<Eye> eyes_;

    int seenRebinds_ = 0, seenDeaths_ = 0, seenAttacks_ = 0;
    bool dead_ = false;
    float walk_ = 0.0f;  // the animator's walk speed, eased so that legs never snap
    float stride_ = 0.0f, swayPhase_ = 0.0f, restTime_ = 0.0f;
    float lungeTime_ = -1.0f, deathTime_ = 0.0f;
};

}  // namespace eh
