#pragma once

#include "engine/ui/PanelSwitcher.h"
#include "game/core/Enums.h"

namespace eh {

// A screen panel the switcher shows and hides. A panel calls Init() once when it is created, which
// adds it to the switcher's list; it leaves the list again when it goes away.
class IInterfacePanel : public SwitchablePanel<eh::UIPanelType> {
public:
    ~IInterfacePanel() override;

    virtual eh::UIPanelType UIPanelType() const = 0;
    void Init();

    eh::UIPanelType PanelKey() const final { return UIPanelType(); }
    // Whether the panel is on screen now (for the run report); a panel that does not say is not.
    virtual bool IsShowing() const { return false; }

private:
    bool registered_ = false;
};

}  // namespace eh
