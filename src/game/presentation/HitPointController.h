#pragma once

// HitPointController: floating numbers and short texts over the world (damage, healing, gathering,
// repairs, warnings), shown on a pool of HitPointObjects and asked for through two static events.

#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/runtime/Component.h"
#include "engine/runtime/Event.h"
#include "game/core/HitPointControllerEvents.h"

namespace eh {

class HitPointObject;
class Node;
class ResourcesStorage;
class GameStorage;

class HitPointController : public Component, public HitPointControllerEvents {
public:
    ResourcesStorage* resourcesStorageSO = nullptr;  // the icons' looks
    GameStorage* gameStorageSO = nullptr;            // the properties' icons
    int poolSize = 10;
    // Makes one hidden, free object under the given node.
    std::function<HitPointObject*(Node& parent)> hitPointTemplate;

    HitPointController();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    HitPointObject* PlayHitPoint(const glm::vec3& position, int amount, const glm::vec4& color,
                                 const std::string& icon);
    HitPointObject* PlayHitPoint(const glm::vec3& position, const std::string& text, const glm::vec4& color,
                                 const std::string& icon);

    const std::vector<HitPointObject*>& HitPointObjects() const { return _hitPointObjects; }

private:
    HitPointObject* GetFree();
    HitPointObject* Show(const glm::vec3& position, const glm::vec4& color);
    HitPointObject* CreateObject();

    std::vector<HitPointObject*> _hitPointObjects;
};

}  // namespace eh
