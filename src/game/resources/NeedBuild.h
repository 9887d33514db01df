#pragma once

// The building-level lock of mines, zones and stands is one scene component, kept with the zones.
#include "game/world/NeedBuild.h"
