#pragma once

#include <functional>

#include <glm/glm.hpp>

namespace eh {

class Node;
class PlayerInventory;
class PlayerStorage;
class DependencyContainer;

// What camp objects (panels, zones, storages, workbenches) ask of the hero and the on-screen
// joystick. The hero controller and the joystick install the functions when they are created;
// otherwise the hero and the joystick come from the registry, and without them the hero is the
// scene's node tagged Player and the joystick direction is `restingDirection`.
class HeroLink {
public:
    static inline DependencyContainer* registry = nullptr;
    static inline std::function<Node*()> heroNode;
    static inline std::function<Node*()> packagePoint;
    static inline std::function<glm::vec2()> joystickDirection;
    static inline std::function<void()> releaseJoystick;
    static inline glm::vec2 restingDirection{0.0f};

    static Node* Hero();
    static Node* PackagePoint();
    static glm::vec2 JoystickDirection();
    // The direction's squared length is below 1e-10.
    static bool JoystickAtRest();
    static void ReleaseJoystick();
    // The hero's backpack, or none before a player record exists.
    static PlayerInventory* Inventory(PlayerStorage* playerStorage);
    // Back to the defaults (tests).
    static void Reset();
};

}  // namespace eh
