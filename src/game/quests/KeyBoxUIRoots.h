#pragma once

#include "game/quests/KeyBoxUI.h"

namespace eh {

// The panel of a roots box: "破坏" until the roots are gone; then only the open button is left.
class KeyBoxUIRoots : public KeyBoxUI {
public:
    void UpdateData(const std::vector<BoxContent>& price) override;
    void OnBarEnter() override;
    void OnBarExit() override;

protected:
    const char* WaitingText() const override { return kDestroyText; }
};

}  // namespace eh
