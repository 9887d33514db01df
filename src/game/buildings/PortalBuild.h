#pragma once

#include "game/buildings/Build.h"

namespace eh {

// A portal's building: it never stands below `startLevel`, and its body is its own (no body per
// level). A level raised to `startLevel` at load is written only at the next level-up.
class PortalBuild : public Build {
public:
    int startLevel = 0;

    void LoadBuild() override;
};

}  // namespace eh
