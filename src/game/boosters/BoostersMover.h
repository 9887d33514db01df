#pragma once

#include "game/core/Enums.h"
#include "game/resources/PickUpMover.h"

namespace eh {

// The flying model of a booster on its way to the hero.
class BoostersMover : public PickUpMover {
public:
    eh::BoosterType BoosterType = eh::BoosterType::None;
};

}  // namespace eh
