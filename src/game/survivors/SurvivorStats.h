#pragma once

#include "engine/tween/TweenHandle.h"
#include "game/contracts/HeroStats.h"

namespace eh {

class Survivor;

// A survivor's health. A bite pushes it back a little; at 0 it is not dead: it stays a target and
// keeps working.
class SurvivorStats : public HeroStats {
public:
    Survivor* survivor = nullptr;

    static constexpr float kPushDistance = 0.5f;
    static constexpr float kPushSeconds = 0.4f;

    void Dead() override;
    void DamagePushFrom(const glm::vec3& fromPos) override;

private:
    TweenHandle push_;
};

}  // namespace eh
