#include "game/world/Lobby.h"

#include "engine/runtime/Node.h"
#include "engine/runtime/Scene.h"

namespace eh {

void Lobby::Awake() {
    if (!mainCamera) mainCamera = GetScene().FindNode("MainCamera");
}

void Lobby::ResetPointRotate() {
    if (LobbyPlayerPoint) LobbyPlayerPoint->SetEulerAngles({0.0f, 180.0f, 0.0f});
    FollowMainCamera();
}

void Lobby::LateUpdate() {
    FollowMainCamera();
}

void Lobby::FollowMainCamera() {
    if (!mainCamera || !cameraRendererTransform) return;
    cameraRendererTransform->SetPosition(mainCamera->Position());
    cameraRendererTransform->SetRotation(mainCamera->Rotation());
}

}  // namespace eh
