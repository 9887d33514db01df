#pragma once

#include "game/core/Enums.h"

namespace eh {

class ResourceStack;

// One resource kind of a main storage and the stack that shows it.
struct MainStorageStack {
    eh::ResourceType ResourceType = eh::ResourceType::Wood;
    ResourceStack* ResourceStorage = nullptr;
};

}  // namespace eh
