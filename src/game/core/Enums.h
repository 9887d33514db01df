#pragma once

// Every shared enumeration of the game. Numbers are part of saved documents and authored data:
// never insert a value or renumber one.
#include "game/core/AnalyticsEnums.h"
#include "game/core/CombatEnums.h"
#include "game/core/EnumTraits.h"
#include "game/core/PresentationEnums.h"
#include "game/core/QuestEnums.h"
#include "game/core/ResourceEnums.h"
#include "game/core/WorldEnums.h"
