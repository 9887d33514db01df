#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/runtime/Component.h"

namespace eh {

class ArtifactBoxPuzzle;
class DependencyContainer;
class Primitive;
class Collider;
class Node;

// A floor button of a puzzle box: the hero steps on it to enter its number into the code.
class KeyBoxButton : public Component {
public:
    static constexpr float kMoveSeconds = 0.3f;
    static constexpr float kFailFlashSeconds = 1.0f;
    static constexpr float kPressedDepth = -0.1f;

    DependencyContainer* dependencyContainerSO = nullptr;
    ArtifactBoxPuzzle* parentArtifactBox = nullptr;
    bool Pressed = false;
    int ButtonNumber = 0;
    glm::vec4 defaultButtonColor{0.85f, 0.8f, 0.65f, 1.0f};
    glm::vec4 pressedButtonColor{0.3f, 0.8f, 1.0f, 1.0f};
    glm::vec4 failedButtonColor{0.95f, 0.25f, 0.2f, 1.0f};
    glm::vec4 completedButtonColor{0.35f, 0.95f, 0.4f, 1.0f};
    std::vector<Primitive*> meshRenderers;
    Node* moveButtonTransform = nullptr;

    void Awake() override;
    void OnTriggerEnter(Collider& other) override;

    // The hero steps on it.
    void Press();
    void ResetButton();
    void SetCompleted();
    glm::vec4 CurrentColor() const { return color_; }

private:
    void MoveTo(float height);
    void SetColor(const glm::vec4& color);
    Routine FailFlash();
    RoutineHandle failFlash_;
    glm::vec4 color_{1.0f};
};

}  // namespace eh
