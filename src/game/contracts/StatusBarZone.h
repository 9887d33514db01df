#pragma once

#include <cstdint>
#include <string>

#include <glm/glm.hpp>

#include "game/contracts/StatusBar.h"

namespace eh {

class Primitive;

// The price panel of a locked zone. It lies tilted back, small, while the hero is away and rises
// toward the camera, grown, as the hero steps up to it; the ground pad under it brightens and
// widens with it.
class StatusBarZone : public StatusBar {
public:
    // Flat at this distance from the hero or farther, fully raised at `nearDistance` or closer.
    float farDistance = 1.5f;
    float nearDistance = 1.1f;
    float startScaleOffset = 1.0f;
    float endScaleOffset = 2.5f;
    float StartPosYOffset = 0.0f;
    float StartMaxPosYOffset = -3500.0f;
    float panelUnitsPerMetre = 100.0f;  // the offsets above are in panel units
    glm::vec4 placeColorFrom{0.85f, 0.75f, 0.35f, 1.0f};
    glm::vec4 placeColorTo{1.0f, 0.92f, 0.45f, 1.0f};
    Node* panelContainer = nullptr;
    Node* placeBackgroundImageContainer = nullptr;
    Primitive* imagePlace = nullptr;

    // Run time
    float distanceToPlayer = 0.0f;
    float interpolant = 0.0f;
    float scale = 1.0f;
    float rewardScale = 0.0f;  // kept for a reward box the bar may carry
    float placeImageScale = 1.0f;
    float posY = 0.0f;
    float rotX = 60.0f;

    float Interpolant(float distanceToPlayer) const;
    // Sets the run-time values for that closeness and moves the containers.
    void ApplyInterpolant(float t);

    void LateUpdate() override;

private:
    // What the panel's pose was last worked out from; while none of it changes the pose stands.
    struct PanelPose {
        float posY = 0.0f;
        float unitsPerMetre = 0.0f;
        float rotX = 0.0f;
        std::uint64_t barVersion = 0;
        std::uint64_t panelVersion = 0;
        bool operator==(const PanelPose&) const = default;
    };
    void PlacePanel();

    glm::vec3 panelStart_{0.0f};
    bool panelStartTaken_ = false;
    PanelPose placed_;
};

// The panel of a portal: the same rising panel as a zone's, naming the world the portal leads to
// and, while it is closed, what it still waits for (its portal owns both texts).
class StatusBarPortal : public StatusBarZone {
public:
    std::string leadsTo;
    std::string needs;  // empty once the portal is open
};

}  // namespace eh
