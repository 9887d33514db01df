/*
 * Lists the panels, cameras, sounds and particle effects that code elsewhere names by value. Four
 * of the enums are X-macro lists of name and number pairs, which EH_DEFINE_ENUM receives together
 * with the enum's name, so a new entry is added in one place. The numbers are written out, so
 * moving an entry within its list does not change its value.
 */
#pragma once

#include "game/core/EnumTraits.h"

namespace eh {

// clang-format off
#define EH_UI_PANEL_TYPE(X)                                                                    \
    X(None, 0) X(LevelResult, 1) X(Promo, 2) X(PU_RateUs, 3) X(Store, 4) X(Main, 5) X(Game, 6) \
    X(ReloadLocation, 7) X(GDPR, 8) X(PopUpAttack, 9)
EH_DEFINE_ENUM(UIPanelType, EH_UI_PANEL_TYPE)

#define EH_CAMERA_TYPE(X) X(Lobby, 0) X(Game, 1) X(LevelUp, 2) X(ShowSurvivor, 3) X(FindKey, 4)
EH_DEFINE_ENUM(CameraType, EH_CAMERA_TYPE)

#define EH_SOUND_TYPE(X)                                                                          \
    X(None, 0) X(ButtonClick, 1) X(MainMelody, 2) X(PickOre, 3) X(PickTrash, 4) X(PickRock, 5)    \
    X(PickCrystal, 6) X(PickCocoon, 7) X(AxeWood, 8) X(AxeMushrooms, 9) X(StartSpidersBattle, 10) \
    X(HitToSpider, 11) X(BuildUpgrade, 12)
EH_DEFINE_ENUM(SoundType, EH_SOUND_TYPE)

#define EH_PARTICLE_TYPE(X)                                                                         \
    X(DamageTree, 0) X(SpearHitGround, 1) X(DeadSpider, 2) X(StoneDamaged, 3) X(SpiderDamaged, 4)   \
    X(TreeDamaged, 5) X(OreDamaged, 6) X(SpiderBurying, 7) X(SpiderDamage, 8) X(ChangeLevelTool, 9) \
    X(QuestColumnDown, 10) X(QuestCageOpenDoor, 11) X(QusetPuzzleDestroyRopes, 12)                  \
    X(StandLevelDown, 13) X(RockHit, 14)
EH_DEFINE_ENUM(ParticleType, EH_PARTICLE_TYPE)
// clang-format on

enum class FollowType { All = 0, Follow = 1, LookAt = 2 };
// These two are plain enums and do not go through EH_DEFINE_ENUM.
enum class ShakeType { InAim = 0, Damaged = 1, TurrelShoot = 2 };

}  // namespace eh
