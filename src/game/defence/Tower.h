#pragma once

#include <functional>
#include <vector>

#include "engine/runtime/Component.h"

namespace eh {

class GameStorage;

// A tower on the wall: its body, the height of its gun and the strength of its arrows follow the
// main gates' level. The gun itself (an automatic one) mounts on `gunBody` and hears the tower's
// level through `SetGunLevel`; it reads its damage from `ShootDamage`. No gun shows at level 0.
class Tower : public Component {
public:
    GameStorage* gameStorageSO = nullptr;
    Node* gunBody = nullptr;
    std::vector<Node*> towersBody;       // one per level
    std::vector<float> levelGunOffsets;  // gun height per level
    int TowerLevel = 0;
    int ShootDamage = 0;
    // Set by the gun that mounts here; called with the level after every change.
    std::function<void(int level)> SetGunLevel;

    void UpdateBody(int level);
};

}  // namespace eh
