/*
 * Names the quests, the tutorial's tasks and steps, and the kinds of task, each as one X-macro
 * list that EH_DEFINE_ENUM takes. QuestType and TutorialTaskType keep 0 for None. TutorialStep and
 * TaskType have no such entry: their 0 is a real value, Zone and Build, so a zeroed variable does
 * not mean "nothing chosen".
 */
#pragma once

#include "game/core/EnumTraits.h"

namespace eh {

// clang-format off
#define EH_QUEST_TYPE(X)                                                                \
    X(None, 0) X(QuestBoss, 1) X(QuestBuildBridge, 2) X(QuestColumn, 3) X(QuestCage, 4) \
    X(QuestCrystalStone, 5) X(QuestPuzzle, 6)
EH_DEFINE_ENUM(QuestType, EH_QUEST_TYPE)

#define EH_TUTORIAL_TASK_TYPE(X)                                                            \
    X(None, 0) X(CollectWood_01, 1) X(OpenNewZone, 2) X(LightAFire, 3) X(CollectWood_02, 4) \
    X(RepairMainBuild, 5) X(RepairMainStorage, 6)
EH_DEFINE_ENUM(TutorialTaskType, EH_TUTORIAL_TASK_TYPE)

#define EH_TUTORIAL_STEP(X)                                                                    \
    X(Zone, 0) X(CollectResources, 1) X(Fireplace, 2) X(MainBuild, 3) X(Equipment, 4)          \
    X(MachineWorkbench, 5) X(MetalWorkbench, 6) X(BlockWorkbench, 7) X(Armory, 8) X(Portal, 9) \
    X(Chest, 10) X(Stand, 11) X(Key, 12) X(Worker, 13)
EH_DEFINE_ENUM(TutorialStep, EH_TUTORIAL_STEP)

#define EH_TASK_TYPE(X) X(Build, 0) X(Upgrade, 1) X(Open, 2) X(MoveTo, 3) X(Atributed, 4) X(Collect, 5)
EH_DEFINE_ENUM(TaskType, EH_TASK_TYPE)
// clang-format on

}  // namespace eh
