#include "game/contracts/StatusBarZone.h"

#include <algorithm>

#include "engine/render/Primitive.h"
#include "engine/runtime/Node.h"
#include "game/core/DependencyContainer.h"

namespace eh {

float StatusBarZone::Interpolant(float distanceToPlayer) const {
    if (farDistance <= nearDistance) return distanceToPlayer <= nearDistance ? 1.0f : 0.0f;
    return std::clamp((distanceToPlayer - farDistance) / (nearDistance - farDistance), 0.0f, 1.0f);
}

void StatusBarZone::LateUpdate() {
    Node* player = dependencyContainerSO ? dependencyContainerSO->Hero().HeroNode() : nullptr;
    if (!player) return;
    distanceToPlayer = glm::distance(player->Position(), GetNode().Position());
    ApplyInterpolant(Interpolant(distanceToPlayer));
}

void StatusBarZone::ApplyInterpolant(float t) {
    interpolant = t;
    scale = glm::mix(startScaleOffset, endScaleOffset, t);
    placeImageScale = glm::mix(1.0f, 1.2f, t);
    posY = glm::mix(StartPosYOffset, StartMaxPosYOffset, t);
    rotX = 60.0f;
    rewardScale = glm::mix(0.0f, 2.5f, t);
    if (imagePlace) imagePlace->color = glm::mix(placeColorFrom, placeColorTo, t);
    if (panelContainer) {
        if (!panelStartTaken_) {
            panelStart_ = panelContainer->LocalPosition();
            panelStartTaken_ = true;
        }
        panelContainer->SetLocalScale(glm::vec3(scale));
        PlacePanel();
    }
    if (placeBackgroundImageContainer)
        placeBackgroundImageContainer->SetLocalScale(glm::vec3(placeImageScale));
}

// The panel faces the camera, whichever side of its zone the bar stands on: a canvas shows its face
// toward -z, so it is turned about, and the tilt lays it back toward the ground (the camera looks
// down from +z); a negative offset brings it nearer the camera.
void StatusBarZone::PlacePanel() {
    const Node& bar = GetNode();
    PanelPose pose{posY, panelUnitsPerMetre, rotX, bar.TransformVersion(),
                   panelContainer->TransformVersion()};
    if (pose == placed_) return;
    panelContainer->SetPosition(bar.Position() + bar.Rotation() * panelStart_ +
                                glm::vec3(0.0f, 0.0f, -posY / panelUnitsPerMetre));
    panelContainer->SetEulerAngles({rotX, 180.0f, 0.0f});
    pose.barVersion = bar.TransformVersion();
    pose.panelVersion = panelContainer->TransformVersion();
    placed_ = pose;
}

}  // namespace eh
