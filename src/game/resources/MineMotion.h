#pragma once

#include <functional>

#include "engine/tween/TweenHandle.h"

namespace eh {

class Node;

// How a mine's body moves: an endless idle wobble while the mine can be seen, a short shake on each
// hit, a spin back into place when it grows back; and how its target ring scales in and out.
// Without a tween manager (headless tools) the body just takes its rest pose.
class MineMotion {
public:
    // Sets the body at its rest pose and wobbles it, unless `owner` is hidden in the hierarchy.
    void StartIdle(Node* body, const Node& owner);
    // Starts the idle wobble again if it was running before the mine was hidden.
    void ResumeIdle(Node* body, const Node& owner);
    // Stops the wobble of a hidden mine; ResumeIdle starts it again.
    void PauseIdle();
    // Leaves the wobble to whatever animation takes the body over next.
    void ForgetIdle();
    // Kills every tween of the body.
    void Stop(Node* body);

    // Shakes the body for a hit; `settled` runs once it is back to its full size.
    void PlayHit(Node* body, std::function<void()> settled);
    // Shows the body turned away and spins it into place; `settled` runs once it stands there.
    void PlayRegrow(Node* body, std::function<void()> settled);

    static void EnableCircleTarget(Node* ring, bool on);

private:
    bool idle_ = false;
    TweenHandle idleShake_;
};

}  // namespace eh
