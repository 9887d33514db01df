#pragma once

#include "engine/runtime/Component.h"

namespace eh {

// Placed in a scene: on its first frame asks for the "nat3" placement and lets the periodic banner
// refresh show the "ban" banner.
class showbanner : public Component {
public:
    void Start() override;
};

}  // namespace eh
