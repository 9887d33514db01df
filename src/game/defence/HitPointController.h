#pragma once

// The floating hit points live with the other presentation effects.
#include "game/presentation/HitPointController.h"
