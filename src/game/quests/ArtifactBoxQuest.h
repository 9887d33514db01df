#pragma once

#include <functional>

#include "game/core/Enums.h"
#include "game/core/QuestEnums.h"
#include "game/quests/ArtifactBox.h"

namespace eh {

class TutorialTarget;

// A box whose price holds the key one of the location's quests guards; its panel's second button
// shows where that quest is.
class ArtifactBoxQuest : public ArtifactBox {
public:
    // What the find-the-key help needs to know of a quest: whether the location has it, whether
    // it is complete and where the camera should look. Without FindQuest (which tests set) the box
    // asks the current location's quests.
    struct QuestSight {
        bool exists = false;
        bool complete = false;
        Node* cameraViewPoint = nullptr;
    };
    static inline std::function<QuestSight(QuestType)> FindQuest;

    eh::QuestType TargetQuest = eh::QuestType::None;
    TutorialTarget* tutorialTarget = nullptr;

    void OnEnable() override;
    void OnDisable() override;
    void LoadChest() override;
    void CompletedOpenChest() override;
    void UpdateStatus() override;

    static constexpr float kTourSeconds = 4.0f;
    static constexpr float kTourBlendSeconds = 1.0f;

    // Runs the camera tour to the quest of TargetQuest; returns whether a tour started.
    bool ShowTargetQuest();
    QuestSight SightOfLocationQuest() const;
    bool TourRunning() const { return tourRunning_; }
    int ToursShown() const { return toursShown_; }

private:
    Routine CameraTour(Node* viewPoint);
    bool tourRunning_ = false;
    int toursShown_ = 0;
};

}  // namespace eh
