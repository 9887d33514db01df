/*
 * Builds the fixed scene that the render tests draw: four primitives, a camera and a lighting
 * node, made in the constructor. Nodes the tests look up later are kept as plain pointers into the
 * scene member, so they must not be used after it is gone.
 */
#include "RenderTestScene.h"

#include "engine/math/Rotation.h"
#include "engine/render/Camera.h"
#include "engine/render/Primitive.h"
#include "engine/render/SceneLighting.h"

namespace eh::test {

RenderTestScene::RenderTestScene() {
    Node* ground = scene.CreateNode("Ground");
    ground->AddComponent<Primitive>(PrimitiveShape::Plane, glm::vec3(40, 1, 40),
                                    glm::vec4(0.3f, 0.7f, 0.3f, 1));

    redBox = scene.CreateNode("RedBox");
    // The height is half the box's size of 2; the cone below likewise sits at 1.5 for a height of
    // 3.
    redBox->SetPosition({-2.5f, 1.0f, 0.0f});
    redBox->AddComponent<Primitive>(PrimitiveShape::Box, glm::vec3(2.0f), glm::vec4(0.9f, 0.1f, 0.1f, 1));

    blueSphere = scene.CreateNode("BlueSphere");
    blueSphere->SetPosition({2.5f, 1.0f, 0.0f});
    blueSphere->AddComponent<Primitive>(PrimitiveShape::Sphere, glm::vec3(2.0f),
                                        glm::vec4(0.1f, 0.2f, 0.9f, 1));

    Node* cone = scene.CreateNode("Cone");
    cone->SetPosition({0.0f, 1.5f, 5.0f});
    cone->AddComponent<Primitive>(PrimitiveShape::Cone, glm::vec3(2, 3, 2), glm::vec4(0.9f, 0.8f, 0.1f, 1));

    camera = scene.CreateNode("Camera");
    camera->SetPosition({0.0f, 7.0f, -9.0f});
    // Needs the position set above. The target (0, 1, 0) minus (0, 7, -9) gives (0, -6, 9):
    // forward along +z and down.
    camera->SetRotation(LookRotation(glm::vec3(0.0f, 1.0f, 0.0f) - camera->Position()));
    camera->AddComponent<Camera>();

    scene.CreateNode("Lighting")->AddComponent<SceneLighting>();
}

}  // namespace eh::test
