/*
 * Names the resources, buildings, workbenches, storages, equipment, traps and fence sections that
 * the camp's code tells apart. Each enum is one X-macro list of names with explicit numbers,
 * passed to EH_DEFINE_ENUM, so a new entry needs a number its list does not use yet.
 */
#pragma once

#include "game/core/EnumTraits.h"

namespace eh {

// clang-format off
#define EH_RESOURCE_TYPE(X)                                                                         \
    X(Wood, 0) X(Rock, 1) X(Balk, 2) X(Metal, 3) X(None, 4) X(Ore, 5) X(Brick, 6) X(SpiderVenom, 7) \
    X(Trash, 8) X(Mushroom, 9) X(Crystal, 10) X(Cocoon, 11) X(Coin, 12) X(Key, 13)                  \
    X(FireArtifact, 14)
// None is 4 here, in the middle of the list, and 0 is Wood. BuildType and StorageType also put
// None last rather than first (16 and 3), so a zeroed variable of these types reads as Wood,
// Armory or OreStorage; set None explicitly where nothing is meant. A loop over the resource
// numbers has to step over 4.
EH_DEFINE_ENUM(ResourceType, EH_RESOURCE_TYPE)

#define EH_BUILD_TYPE(X)                                                                      \
    X(Armory, 0) X(Workbench_Wood, 1) X(Workbench_Metal, 2) X(WoodStorage, 3) X(Fireplace, 4) \
    X(MainBuild, 5) X(Workbench_Brick, 6) X(MainGates, 7) X(SecondGates, 8) X(Equipment, 9)   \
    X(Trap, 10) X(Crest, 11) X(StoneStorage, 12) X(OreStorage, 13) X(Portal, 14)              \
    X(PortalTutorial, 15) X(None, 16)
EH_DEFINE_ENUM(BuildType, EH_BUILD_TYPE)

#define EH_WORKBENCH_TYPE(X) X(BalkMachine, 0) X(MetalMachine, 1) X(BrickMachine, 2)
EH_DEFINE_ENUM(WorkbenchType, EH_WORKBENCH_TYPE)

#define EH_STORAGE_TYPE(X) X(OreStorage, 0) X(RockStorage, 1) X(CrystalStorage, 2) X(None, 3)
EH_DEFINE_ENUM(StorageType, EH_STORAGE_TYPE)

#define EH_EQUIP_TYPE(X) X(Cloth, 0) X(Weapons, 1)
EH_DEFINE_ENUM(EquipType, EH_EQUIP_TYPE)

#define EH_TRAP_TYPE(X) X(Trap_01, 0) X(Trap_02, 1) X(Trap_03, 2) X(Trap_04, 3) X(Trap_05, 4) X(Trap_06, 5)
EH_DEFINE_ENUM(TrapType, EH_TRAP_TYPE)

#define EH_FENCE_TYPE(X)                                                                         \
    X(First, 0) X(Second, 1) X(Third, 2) X(Fourth, 3) X(Fifth, 4) X(Sixth, 5) X(Seventh, 6)      \
    X(Eighth, 7) X(Ninth, 8) X(Tenth, 9) X(Eleventh, 10) X(Twelfth, 11) X(Thirteenth, 12)        \
    X(Fourteenth, 13) X(Fifteenth, 14) X(Sixteenth, 15) X(Seventeenth, 16) X(Eighteenth, 17)     \
    X(Nineteenth, 18) X(Twentieth, 19) X(TwentyFirst, 20) X(TwentySecond, 21) X(TwentyThird, 22) \
    X(TwentyFourth, 23) X(TwentyFifth, 24) X(TwentySixth, 25) X(TwentySeventh, 26)               \
    X(TwentyEighth, 27) X(TwentyNinth, 28) X(Thirtieth, 29)
EH_DEFINE_ENUM(FenceType, EH_FENCE_TYPE)
// clang-format on

}  // namespace eh
