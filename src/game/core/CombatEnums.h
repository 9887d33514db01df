/*
 * Declares the enumerations that fights, hero upgrades and boosters are keyed by. Each X-list is
 * the single source for its enumeration: EH_DEFINE_ENUM expands it once into the enum class and
 * once into the EnumTraits table behind ToString, TryParse and AllValues. Numbers must rise
 * strictly within a list, or the static_assert in the macro stops the build.
 */
#pragma once

#include "game/core/EnumTraits.h"

namespace eh {

// clang-format off
#define EH_ENEMY_TYPE(X)                                                                          \
    X(None, 0) X(Cat, 1) X(Dog, 2) X(Hagi, 3) X(Horse, 4) X(House, 5) X(Siren, 6) X(SirenBoss, 7)
// X(Cat, 1) yields both the member Cat = 1 and the entry named "Cat", so renaming a value also
// changes the text TryParse accepts.
EH_DEFINE_ENUM(EnemyType, EH_ENEMY_TYPE)

#define EH_ENEMY_STATE(X) X(FindTarget, 0) X(Move, 1) X(Attack, 2) X(Dead, 3) X(Escape, 4)
EH_DEFINE_ENUM(EnemyState, EH_ENEMY_STATE)

#define EH_ATTACKER_TYPE(X) X(None, 0) X(Player, 1) X(Surviver, 2) X(Tower, 3) X(Trap, 4)
EH_DEFINE_ENUM(AttackerType, EH_ATTACKER_TYPE)

#define EH_HERO_TOOL_TYPE(X) X(None, 0) X(Axe, 1) X(Pick, 2) X(Spear, 3) X(SpearNear, 4)
EH_DEFINE_ENUM(HeroToolType, EH_HERO_TOOL_TYPE)

#define EH_PLAYER_PROPERTY_TYPE(X)                                                               \
    X(Health, 0) X(Attack, 1) X(MineSpeed, 2) X(CraftingSpeed, 3) X(CapacitySize, 4)             \
    X(CraftedStorageSize, 5) X(HealthPerTime, 6) X(HealthRegenerationSpeed, 7) X(AttackSpeed, 8) \
    X(Mine, 9) X(SurvivorBackpackSize, 10) X(WallsHealth, 11) X(TowerAttack, 12)                 \
    X(NearAttackSpeed, 13)
EH_DEFINE_ENUM(PlayerPropertyType, EH_PLAYER_PROPERTY_TYPE)

#define EH_BOOSTER_TYPE(X) X(None, 0) X(Health, 1) X(Damage, 2) X(Mining, 3)
EH_DEFINE_ENUM(BoosterType, EH_BOOSTER_TYPE)

#define EH_BOOSTER_DROP_TYPE(X) X(Enemy, 0) X(Mining, 1)
EH_DEFINE_ENUM(BoosterDropType, EH_BOOSTER_DROP_TYPE)
// clang-format on

}  // namespace eh
