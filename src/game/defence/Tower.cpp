/*
 * Applies one level number to a tower's body, gun and damage, and passes it on to the mounted gun.
 */
#include "game/defence/Tower.h"

#include <algorithm>

#include "engine/runtime/Node.h"
#include "game/config/GameStorage.h"

namespace eh {

void Tower::UpdateBody(int level) {
    // With three bodies, level 5 shows the last, index 2. The inner max keeps the upper bound at 0
    // when the list is empty.
    const int shown = std::clamp(level, 0, std::max(0, static_cast<int>(towersBody.size()) - 1));
    for (int i = 0; i < static_cast<int>(towersBody.size()); ++i)
        towersBody[i]->SetActive(i == shown);
    if (gameStorageSO)
        ShootDamage = static_cast<int>(gameStorageSO->GameParameters().BuildBalances.GetCurrencyPropertyValue(
            PlayerPropertyType::TowerAttack));
    if (gunBody) {
        gunBody->SetActive(level > 0);
        const float height =
            levelGunOffsets.empty()
                ? gunBody->LocalPosition().y
                : levelGunOffsets[std::clamp(level, 0, static_cast<int>(levelGunOffsets.size()) - 1)];
        gunBody->SetLocalPosition(glm::vec3(0.0f, height, 0.0f));
    }
    TowerLevel = level;
    // Called last, so the gun finds ShootDamage and TowerLevel already updated.
    if (SetGunLevel) SetGunLevel(level);
}

}  // namespace eh
