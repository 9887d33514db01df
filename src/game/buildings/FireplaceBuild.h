#pragma once

#include "game/buildings/Build.h"

namespace eh {

// The fireplace building. The fireplaces of a location share one level: levelling one reloads the
// others from the save.
class FireplaceBuild : public Build {
public:
    void LevelUp(int level) override;

protected:
    void BodyUpgraded() override;
};

}  // namespace eh
