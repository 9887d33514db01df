#pragma once

#include <glm/glm.hpp>

#include "engine/runtime/Component.h"
#include "game/quests/QuestPuzzleButton.h"

namespace eh {

class Collider;
class DependencyContainer;
class Node;
class Primitive;
class QuestPuzzle;

// One floor button of the puzzle: the hero steps on it, it sinks and tells the puzzle its number.
class PuzzleButton : public Component {
public:
    DependencyContainer* dependencyContainerSO = nullptr;
    QuestPuzzleButton number = QuestPuzzleButton::One;
    Node* buttonMover = nullptr;
    Collider* colider = nullptr;
    Primitive* butonColorChangeMesh = nullptr;
    float powerMoveButtonDown = 0.2f;
    float durationMoveButtonDown = 0.3f;
    float durationChangeColor = 0.3f;
    bool isActive = true;
    QuestPuzzle* puzzle = nullptr;

    void ResetButton();
    // Pressed by the successful puzzle: it stays up, dark and dead.
    void DisableButton(const glm::vec4& colour);
    void ChangeColor(const glm::vec4& colour);
    void Press();

    void Awake() override;
    void Start() override;
    void OnTriggerEnter(Collider& other) override;

private:
    void MoveMover(float localHeight);
    void SetTrigger(bool on);

    float restHeight_ = 0.0f;
};

}  // namespace eh
