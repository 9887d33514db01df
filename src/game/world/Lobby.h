#pragma once

#include "engine/runtime/Component.h"

namespace eh {

class Node;

// The lobby's stage: the point the hero is shown at and a second camera that keeps in step with the
// main one, so the lobby panel draws the same view.
class Lobby : public Component {
public:
    Node* LobbyPlayerPoint = nullptr;
    Node* CameraPoint = nullptr;
    Node* cameraRendererTransform = nullptr;
    Node* mainCamera = nullptr;  // taken at creation unless set

    // Turns the hero's point to face the camera and puts the second camera where the main one is.
    void ResetPointRotate();

    void Awake() override;
    void LateUpdate() override;

private:
    void FollowMainCamera();
};

}  // namespace eh
