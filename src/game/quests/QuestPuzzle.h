#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "game/quests/Quest.h"
#include "game/quests/QuestPuzzleButton.h"

namespace eh {

class Collider;
class Node;
class PuzzleButton;
class PuzzleSticksMotion;

// Step on the four floor buttons in the order One, Two, Three, Four: the ropes round the key
// fall, the sticks go down and the key is free. A wrong step turns every button red and starts
// the sequence over.
class QuestPuzzle : public Quest {
public:
    static constexpr int kButtons = 4;

    Node* positionPlayMainParticlPuzzle = nullptr;
    Collider* mainColider = nullptr;
    ParticleType particlClickButton = ParticleType::QuestCageOpenDoor;
    glm::vec4 notActiveColor{1.0f, 0.0f, 0.0f, 1.0f};
    glm::vec4 defaultColor{1.0f};
    glm::vec4 goodColor{0.0f, 1.0f, 0.0f, 1.0f};
    glm::vec4 beadColor{1.0f, 0.0f, 0.0f, 1.0f};
    std::vector<Node*> ropesObjects;
    std::vector<Node*> ropesParticlPosition;
    ParticleType particlDestroyRopes = ParticleType::QusetPuzzleDestroyRopes;
    PuzzleSticksMotion* animatorSticks = nullptr;
    std::vector<Node*> sticksObjects;
    std::vector<QuestPuzzleButton> tempClickList;
    std::vector<PuzzleButton*> puzzleButtonsList;

    QuestPuzzle() {
        QuestType = eh::QuestType::QuestPuzzle;
        spinsKeyAtLevelStart = true;
    }

    void AddButton(PuzzleButton* button);
    void TakeClickButton(QuestPuzzleButton number);
    void Load() override;
    // The ropes are falling and the key is about to be freed.
    bool Solving() const { return IsRoutineRunning(success_); }

    void Awake() override;

private:
    void Completed();
    void ColourButtons(const glm::vec4& colour);
    void StartSuccess();
    Routine FailureRoutine();
    Routine SuccessRoutine();

    RoutineHandle success_;
};

}  // namespace eh
