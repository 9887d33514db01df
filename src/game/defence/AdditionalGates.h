#pragma once

#include "game/defence/Gates.h"

namespace eh {

class MainGates;

// A second gate in the wall: it grows with the main gates, reloading itself whenever they are
// upgraded.
class AdditionalGates : public Gates {
public:
    MainGates* mainGates = nullptr;

    void LoadBuild() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace eh
