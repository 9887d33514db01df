#pragma once

#include <functional>

#include <glm/glm.hpp>

#include "game/core/Enums.h"
#include "game/resources/PickUpObjetct.h"

namespace eh {

class BoosterLandingSpot;
class BoosterStorage;
class StatusBarBoosters;

// A booster lying on the ground with its offer window above it. It is thrown onto a zone, lies there
// for its lifetime and flies to the hero once its offer is accepted.
class PickUpBoosters : public PickUpObjetct {
public:
    // The name of the one booster lying in the world, so that it can be found by name.
    static constexpr const char* kLyingName = "Booster";

    BoosterStorage* boosterStorageSO = nullptr;
    StatusBarBoosters* statusBarBoosters = nullptr;
    Node* particleLight = nullptr;  // the glow
    Node* body = nullptr;           // turns and bobs while it lies
    float powerJump = 5.0f;
    float durationJump = 0.5f;
    float circleMultiplay = 1.0f;  // landing scatter radius
    bool IsBusy = false;
    eh::BoosterType BoosterType = eh::BoosterType::None;
    std::string poolName;  // its name while it waits in the pool

    // Throws it toward the landing centre, scattered by circleMultiplay; with a landing spot, to the
    // clear point it chooses among such draws. The callback runs once it has landed.
    void Config(const glm::vec3& centre, std::function<void()> callback,
                const BoosterLandingSpot* spot = nullptr);
    void PickUp(Node* pointPickUp) override;
    // Sends a booster of its kind flying from `from` to the point; it applies on arrival.
    void FlyTo(const glm::vec3& from, Node* point);
    void ReturnToPool();
    bool Landed() const { return landed_; }
    double SecondsLeft() const;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    glm::vec3 ScatterAround(const glm::vec3& centre) const;
    void OnLanded(std::function<void()> callback);
    void Arrived();
    Routine LifeTime();

    RoutineHandle lifeTime_;
    bool landed_ = false;
    double lifeEnds_ = 0.0;
    float spin_ = 0.0f;
};

}  // namespace eh
