#pragma once

#include "game/core/Enums.h"
#include "game/resources/PickUpMover.h"

namespace eh {

// A flying model of one resource kind, kept by the resource pool.
class ResourceMover : public PickUpMover {
public:
    eh::ResourceType ResourceType = eh::ResourceType::Wood;
};

}  // namespace eh
