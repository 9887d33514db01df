#pragma once

#include "game/core/CineCameraControllerEvents.h"

namespace eh {

// Whether the lobby's camera is the live one: the lobby is a menu over the hero on its stage, and
// the game's own overlays (health bars, the boost countdown) stay out of it.
class LobbyCameraWatch {
public:
    LobbyCameraWatch() {
        CineCameraControllerEvents::ChangeCameraAction.Add(
            this, [this](CameraType type, float, const std::function<void()>&) {
                live_ = type == CameraType::Lobby;
            });
    }
    ~LobbyCameraWatch() { CineCameraControllerEvents::ChangeCameraAction.Remove(this); }
    LobbyCameraWatch(const LobbyCameraWatch&) = delete;
    LobbyCameraWatch& operator=(const LobbyCameraWatch&) = delete;

    bool Live() const { return live_; }

private:
    bool live_ = false;
};

}  // namespace eh
