#pragma once

#include "game/core/Enums.h"

namespace eh {

// One line of a box's price or of its reward.
struct BoxContent {
    eh::ResourceType ResourceType = eh::ResourceType::None;
    int Count = 0;
};

}  // namespace eh
