/*
 * Builds the main camera and the rig that steers it from config data. One node gets the Camera and
 * its CameraBrain; a second, the rig, gets a CineCameraController, a child node with a
 * VirtualCamera for each preset, and a noise profile for each shake. The rig stays switched off
 * while it is filled, because the controller's Awake already looks for the Lobby camera in the
 * list built here.
 */
#include "game/presentation/CameraRigSetup.h"

#include <memory>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/CameraRig.h"
#include "engine/runtime/Node.h"
#include "engine/runtime/Scene.h"
#include "engine/storage/DataNode.h"
#include "game/presentation/CineCameraController.h"

namespace eh {

namespace {

// Names must match exactly, case included. Nothing is returned after Fail, so Fail must not come
// back to this function.
ShakeType ParseShakeType(const DataNode& node) {
    const std::string name = node.String();
    if (name == "InAim") return ShakeType::InAim;
    if (name == "Damaged") return ShakeType::Damaged;
    if (name == "TurrelShoot") return ShakeType::TurrelShoot;
    node.Fail("unknown ShakeType '" + name + "'");
}

// Noise profiles live as long as the controller that uses them.
class NoiseProfiles : public Component {
public:
    // Held by pointer so that a profile keeps its address when the vector grows; the shake
    // settings point straight at these objects.
    std::vector<std::unique_ptr<NoiseProfile>> profiles;
};

}  // namespace

CineCameraController* CreateCameraRig(Scene& scene, Node* parent, const DataNode& data,
                                      DependencyContainer* registry) {
    Node* cameraNode = scene.CreateNode("MainCamera", parent);
    cameraNode->AddComponent<Camera>()->fieldOfViewOnShorterSide = true;
    cameraNode->AddComponent<CameraBrain>();

    Node* rig = scene.CreateNode("CameraRig", parent);
    const bool wasActive = rig->ActiveSelf();
    rig->SetActive(false);
    auto* controller = rig->AddComponent<CineCameraController>();
    // Set before the rig is switched back on, since Awake registers the controller in this
    // container; null skips that step.
    controller->dependencyContainerSO = registry;

    for (const DataNode& preset : data["presets"].Items()) {
        preset.OnlyKeys({"cameraType", "position", "lookAt", "followOffset", "followDamping", "fieldOfView"});
        const CameraType type = preset["cameraType"].Enum<CameraType>();
        Node* node = scene.CreateNode(std::string(ToString(type)) + "Camera", rig);
        node->SetPosition(preset.Vec3("position", {0, 10, -8}));
        auto* camera = node->AddComponent<VirtualCamera>();
        camera->followOffset = preset.Vec3("followOffset", camera->followOffset);
        camera->followDamping = preset.Float("followDamping", camera->followDamping);
        camera->fieldOfView = preset.Float("fieldOfView", camera->fieldOfView);
        // The fixed point to look at becomes a node under the rig, not under the camera, so moving
        // the camera does not carry its target along.
        if (auto look = preset.Find("lookAt")) {
            Node* target = scene.CreateNode(node->name + "Target", rig);
            target->SetPosition(look->Vec3());
            camera->lookAt = target;
        }
        // Every preset starts disabled; ChangeCamera later enables the one that is asked for.
        camera->SetEnabled(false);
        controller->cameraSettings.push_back({type, camera});
    }

    auto* noise = rig->AddComponent<NoiseProfiles>();
    for (const DataNode& shake : data["shakes"].Items()) {
        shake.OnlyKeys({"ShakeType", "positionAmplitude", "rotationAmplitude", "frequency", "AmplitudeGain",
                        "FrequencyGain"});
        auto profile = std::make_unique<NoiseProfile>();
        profile->positionAmplitude = shake.Vec3("positionAmplitude", {0, 0, 0});
        profile->rotationAmplitude = shake.Vec3("rotationAmplitude", {0, 0, 0});
        profile->frequency = shake.Float("frequency", 1.0f);
        // The raw pointer is taken before the profile is moved into the list below. The move hands
        // over ownership only, so the address stays valid.
        controller->shakeProfile.push_back({ParseShakeType(shake["ShakeType"]), profile.get(),
                                            shake.Float("AmplitudeGain", 1.0f),
                                            shake.Float("FrequencyGain", 1.0f)});
        noise->profiles.push_back(std::move(profile));
    }
    rig->SetActive(wasActive);
    return controller;
}

}  // namespace eh
