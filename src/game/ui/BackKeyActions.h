#pragma once

#include <vector>

namespace eh {

// Something on screen that the back key (Escape, Android's back button) closes or leaves.
class IBackAction {
public:
    virtual ~IBackAction();
    // Takes the back key when it is showing and has a way back; false lets others have it.
    virtual bool OnBackKey() = 0;
};

// The screen's back actions. The back key goes to the one that joined last first, so that a pop-up
// (built after the panels it covers) is closed before the panel under it.
class BackKeyActions {
public:
    static void Register(IBackAction* action);
    static void Unregister(IBackAction* action);
    // True when one of them took the key.
    static bool Handle();

private:
    static std::vector<IBackAction*>& Actions();
};

}  // namespace eh
