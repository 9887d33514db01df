#pragma once

#include "engine/runtime/Component.h"
#include "game/core/Enums.h"

namespace eh {

class DependencyContainer;
class Node;
struct SharedAssets;

// The lobby's stage: the point the hero is shown at and a second camera that keeps in step with the
// main one, so the lobby panel draws the same view. While the lobby panel (or the store over it) is
// up, the hero stands at `LobbyPlayerPoint` facing the lobby camera, which films it from
// `CameraPoint`; when play resumes the hero goes back where it stood and the game camera returns.
class Lobby : public Component {
public:
    static constexpr float kCameraBlend = 0.5f;

    DependencyContainer* dependencyContainerSO = nullptr;
    Node* LobbyPlayerPoint = nullptr;
    Node* CameraPoint = nullptr;
    Node* cameraRendererTransform = nullptr;
    // What the lobby camera aims at: a point above the hero's, so that the hero stands below the
    // lobby's titles; the hero's point itself when the stage names none.
    Node* cameraLookAt = nullptr;
    Node* mainCamera = nullptr;  // taken at creation unless set

    // The stage with its points as children of `node` (taken from its authored children of those
    // names, else made there), wired with the shared assets.
    static Lobby* Create(Node& node, const SharedAssets& assets);

    // Turns the hero's point to face the camera and puts the second camera where the main one is.
    void ResetPointRotate();

    bool StageShown() const { return stageShown_; }
    void ShowStage();
    void HideStage();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    static bool BelongsToLobby(UIPanelType type);
    void OnPanelAlone(UIPanelType type);
    void FollowMainCamera();

    Node* returnPoint_ = nullptr;  // where the hero stood when the lobby came up
    bool stageShown_ = false;
};

}  // namespace eh
