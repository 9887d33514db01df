#pragma once

#include "game/quests/KeyBoxUI.h"

namespace eh {

// The panel of a guarded box: "杀死怪物" and the guards killed against their number.
class KeyBoxUIMonsters : public KeyBoxUI {
public:
    void UpdateData(const std::vector<BoxContent>& price) override;

protected:
    const char* WaitingText() const override { return kKillMonstersText; }
};

}  // namespace eh
