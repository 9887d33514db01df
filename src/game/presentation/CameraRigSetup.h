#pragma once

#include <string>

namespace eh {

class Scene;
class Node;
class DependencyContainer;
class CineCameraController;
class DataNode;

// Creates the scene's main camera with its rig and the preset virtual cameras and shakes authored
// in data/config/camera.json.
CineCameraController* CreateCameraRig(Scene& scene, Node* parent, const DataNode& cameraData,
                                      DependencyContainer* registry);

}  // namespace eh
