#pragma once

#include "game/enemies/Enemy.h"

namespace eh {

class EnemiesController;

// A zone guard: stands at its own place, bites only what comes within 4 units, gives up a chase
// beyond 40 and comes back some time after it was killed.
class EnemyIdler : public Enemy {
public:
    static constexpr float kNoticeRadius = 4.0f;
    static constexpr float kBiteDistance = 2.0f;
    static constexpr float kGiveUpDistance = 40.0f;

    void Release(const glm::vec3& position) override;

    void OnEnable() override;
    void OnDisable() override;

protected:
    void FindTarget() override;
    void StateMove() override;
    void StateDead() override;

private:
    void PlayerLoaded();
    void LevelStart();
    void RegisterCoinSource();
    bool IsDeadGuard() const;
    void GuardHealth();
};

}  // namespace eh
