#pragma once

#include "game/defence/AutoGun.h"

namespace eh {

// The main building's gun: it has no tower and always works; its spears hit as hard as the
// towers' (the TowerAttack property), which grows with the main building.
class AutoGunMainBuild : public AutoGun {
public:
    void OnShoot(IEnemy* enemy) override;

protected:
    bool Working() const override { return true; }
};

}  // namespace eh
