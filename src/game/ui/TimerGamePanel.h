#pragma once

#include <string>

#include "engine/runtime/Component.h"
#include "game/core/TimerGamePanelEvents.h"

namespace eh {

class Image;
class Node;
class PlayerStorage;
class PointerReceiver;
class Text;
struct SharedAssets;

// The HUD's day countdown: the time left until the attack as "{0}m {1}s", with a mark that lights
// up in the last `timeForSkip` seconds. Refreshed at every tick of the clock. A tap in those last
// seconds opens the offer to skip the attack.
class TimerGamePanel : public Component, public TimerGamePanelEvents {
public:
    PlayerStorage* playerStorageSO = nullptr;
    int timeForSkip = 60;
    Text* timerText = nullptr;
    Image* notifyImage = nullptr;
    PointerReceiver* clickPanelEvent = nullptr;

    // Builds the box under `parent` (the game panel's root).
    static TimerGamePanel* Create(Node& parent, const SharedAssets& assets);
    // "01m 15s" for 75 seconds.
    static std::string FormatTime(int seconds);

    void OnEnable() override;
    void OnDisable() override;
    void UpdateTimer();
    void OnPanelClick();
    // The seconds left before the attack; -1 without a player record.
    int SecondsLeft() const;
    bool OffersSkip() const;
};

}  // namespace eh
