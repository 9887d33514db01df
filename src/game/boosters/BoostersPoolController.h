#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/runtime/Component.h"
#include "game/core/BoostersPoolControllerEvents.h"
#include "game/core/Enums.h"
#include "game/core/SharedAssets.h"

namespace eh {

class BoosterPlayerState;
class BoosterStorage;
class BoostersMover;
class DependencyContainer;
class PickUpBoosters;
class PlayerStorage;

// The pools of booster pick-ups and of their flying models, made at start per catalogued booster,
// grown on demand and never shrunk. Throws a booster onto a zone and flies taken ones to the hero
// through its events; answers the store's questions about the player for the whole game.
class BoostersPoolController : public Component, public BoostersPoolControllerEvents {
public:
    DependencyContainer* dependencyContainerSO = nullptr;
    BoosterStorage* boostersStorageSO = nullptr;
    PlayerStorage* playerStorageSO = nullptr;
    int countPoolBoostersMovers = 10;
    int countPoolBoostersPickUp = 10;
    glm::vec2 horizontalAndVerticalSize{6.0f, 6.0f};  // a zone's ground the boosters land on
    std::vector<BoostersMover*> boostersMovers;
    std::vector<PickUpBoosters*> boostersPickUp;
    // What the pooled objects are wired with (the scene kind hands its assets over).
    SharedAssets assets;

    BoostersPoolController();
    ~BoostersPoolController() override;

    // The booster lying in the world, if any.
    PickUpBoosters* LyingBooster() const;
    PickUpBoosters* GetFreePickUp(BoosterType type);
    BoostersMover* GetFreeMover(BoosterType type);
    // Throws a booster of that kind from `start` onto a quarter of the zone away from the hero.
    void ThrowPickUp(const glm::vec3& start, Node* zone, BoosterType type, Callback callback);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    PickUpBoosters* MakePickUp(BoosterType type);
    BoostersMover* MakeMover(BoosterType type);
    glm::vec3 LandingCentre(const glm::vec3& zonePosition) const;
    void Launch(const glm::vec3& from, Node* target, BoosterType type, Callback callback, bool scaleEnd,
                bool withJump, bool directionMove);

    std::unique_ptr<BoosterPlayerState> playerState_;
};

}  // namespace eh
