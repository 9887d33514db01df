#include "game/buildings/HeroLink.h"

#include "engine/runtime/Scene.h"
#include "game/core/Tags.h"
#include "game/save/PlayerStorage.h"

namespace eh {

Node* HeroLink::Hero() {
    if (heroNode) return heroNode();
    Scene* scene = Scene::Current();
    if (!scene) return nullptr;
    const auto tagged = scene->FindNodesWithTag(Tags::Player());
    return tagged.empty() ? nullptr : tagged.front();
}

Node* HeroLink::PackagePoint() {
    if (packagePoint) return packagePoint();
    return Hero();
}

glm::vec2 HeroLink::JoystickDirection() { return joystickDirection ? joystickDirection() : restingDirection; }

bool HeroLink::JoystickAtRest() {
    const glm::vec2 d = JoystickDirection();
    return glm::dot(d, d) < 1e-10f;
}

void HeroLink::ReleaseJoystick() {
    if (releaseJoystick) releaseJoystick();
    else restingDirection = glm::vec2(0.0f);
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
}

}  // namespace eh
