#include "game/buildings/HeroLink.h"

#include "engine/runtime/Scene.h"
#include "game/core/DependencyContainer.h"
#include "game/core/Tags.h"
#include "game/hero/Joystick.h"
#include "game/hero/PlayerController.h"
#include "game/save/PlayerStorage.h"

namespace eh {

Node* HeroLink::Hero() {
    if (heroNode) return heroNode();
    if (registry && registry->PlayerController) return registry->PlayerController->node();
    Scene* scene = Scene::Current();
    if (!scene) return nullptr;
    const auto tagged = scene->FindNodesWithTag(Tags::Player());
    return tagged.empty() ? nullptr : tagged.front();
}

Node* HeroLink::PackagePoint() {
    if (packagePoint) return packagePoint();
    if (registry && registry->PlayerController && registry->PlayerController->PackagePoint)
        return registry->PlayerController->PackagePoint;
    return Hero();
}

glm::vec2 HeroLink::JoystickDirection() {
    if (joystickDirection) return joystickDirection();
    if (registry && registry->CurrencyJoystick) return registry->CurrencyJoystick->Direction();
    return restingDirection;
}

bool HeroLink::JoystickAtRest() {
    const glm::vec2 d = JoystickDirection();
    return glm::dot(d, d) < 1e-10f;
}

void HeroLink::ReleaseJoystick() {
    if (releaseJoystick)
        releaseJoystick();
    else if (registry && registry->CurrencyJoystick)
        registry->CurrencyJoystick->Reset();
    else
        restingDirection = glm::vec2(0.0f);
}

PlayerInventory* HeroLink::Inventory(PlayerStorage* playerStorage) {
    if (!playerStorage || !playerStorage->concretePlayerData) return nullptr;
    return &playerStorage->concretePlayerData->playerInventory;
}

void HeroLink::Reset() {
    heroNode = nullptr;
    packagePoint = nullptr;
    joystickDirection = nullptr;
    releaseJoystick = nullptr;
    restingDirection = glm::vec2(0.0f);
    registry = nullptr;
}

}  // namespace eh
