/*
 * Puts the hero on the lobby stage and takes it off again as panels take the screen alone.
 * OnEnable subscribes to the panel event, OnPanelAlone picks ShowStage or HideStage, and those two
 * move the hero and switch cameras by raising events. stageShown_ pairs them, so a hide acts only
 * after a show, and returnPoint_ carries the hero's pose from one to the other. Separately,
 * LateUpdate keeps copying the main camera's pose to the second camera.
 */
#include "game/world/Lobby.h"

#include "engine/runtime/Node.h"
#include "engine/runtime/Scene.h"
#include "game/core/AssetWiring.h"
#include "game/core/CineCameraControllerEvents.h"
#include "game/core/DependencyContainer.h"
#include "game/core/PlayerControllerEvents.h"
#include "game/core/UIControllerEvents.h"

namespace eh {

namespace {

Node* Child(Node& node, const std::string& name) {
    for (const auto& child : node.Children())
        if (child->name == name) return child.get();
    return nullptr;
}

// Child looks at direct children only, so a node of this name deeper in the tree is not found and
// a new one is made.
Node* ChildOrNew(Node& node, const std::string& name) {
    Node* child = Child(node, name);
    return child ? child : node.CreateChild(name);
}

}  // namespace

Lobby* Lobby::Create(Node& node, const SharedAssets& assets) {
    auto* lobby = AddWired<Lobby>(node, assets);
    lobby->LobbyPlayerPoint = ChildOrNew(node, "LobbyPlayerPoint");
    lobby->CameraPoint = ChildOrNew(node, "CameraPoint");
    lobby->cameraRendererTransform = ChildOrNew(node, "CameraRenderer");
    Node* lookAt = Child(node, "CameraLookAt");
    lobby->cameraLookAt = lookAt ? lookAt : lobby->LobbyPlayerPoint;
    return lobby;
}

void Lobby::Awake() {
    if (!mainCamera) mainCamera = GetScene().FindNode("MainCamera");
    returnPoint_ = GetNode().CreateChild("LobbyReturnPoint");
}

void Lobby::OnEnable() {
    UIControllerEvents::ShowUIPanelAloneAction.Add(this, [this](UIPanelType type) { OnPanelAlone(type); });
}

void Lobby::OnDisable() {
    UIControllerEvents::ShowUIPanelAloneAction.Remove(this);
    stageShown_ = false;  // a world left from the lobby keeps no hero on its stage
}

// The store opens from the lobby and closes back to it: the stage stays for both.
bool Lobby::BelongsToLobby(UIPanelType type) {
    return type == UIPanelType::Main || type == UIPanelType::Store;
}

void Lobby::OnPanelAlone(UIPanelType type) {
    // Main shows the stage and other panels hide it, but Store does neither: it keeps a stage that
    // is up and does not bring one up itself.
    if (type == UIPanelType::Main)
        ShowStage();
    else if (!BelongsToLobby(type))
        HideStage();
}

void Lobby::ShowStage() {
    // A repeated Main panel stops here; running on would overwrite the return point with the
    // hero's place on the stage.
    if (stageShown_ || !LobbyPlayerPoint) return;
    Node* hero = dependencyContainerSO ? dependencyContainerSO->Hero().HeroNode() : nullptr;
    if (!hero) return;
    stageShown_ = true;
    if (returnPoint_) {
        // Copied before the event below moves the hero, since HideStage sends it back to this
        // pose.
        returnPoint_->SetPosition(hero->Position());
        returnPoint_->SetRotation(hero->Rotation());
    }
    ResetPointRotate();
    PlayerControllerEvents::ChangePlayerPointAction.Raise(LobbyPlayerPoint, false);
    if (CameraPoint)
        CineCameraControllerEvents::ChangeCameraPositionAction.Raise(CameraType::Lobby,
                                                                     CameraPoint->Position());
    CineCameraControllerEvents::ChangeCameraTargetAction.Raise(
        CameraType::Lobby, cameraLookAt ? cameraLookAt : LobbyPlayerPoint, FollowType::LookAt);
    CineCameraControllerEvents::ChangeCameraAction.Raise(CameraType::Lobby, kCameraBlend, nullptr);
}

void Lobby::HideStage() {
    if (!stageShown_) return;
    stageShown_ = false;
    if (returnPoint_) PlayerControllerEvents::ChangePlayerPointAction.Raise(returnPoint_, false);
    CineCameraControllerEvents::ChangeCameraAction.Raise(CameraType::Game, kCameraBlend, nullptr);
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
