#pragma once

#include "game/contracts/DropRhythm.h"
#include "game/contracts/IDrop.h"
#include "game/quests/Quest.h"

namespace eh {

class Collider;
class StatusBar;
class TutorialTarget;

// A quest whose task is a price the hero pays piece by piece at its status bar (the cage and the
// column). The bar shows only while the task is open.
class QuestDelivery : public Quest, public IDrop, private DropReceiver {
public:
    StatusBar* statusBar = nullptr;
    TutorialTarget* tutorialTarget = nullptr;
    // The volume the hero's contact trigger reports: entering it starts the delivery.
    Collider* dropCollider = nullptr;

    // Registers the quest and its drop volume.
    void Init() override;
    void StartDrop() override;
    void StopDrop() override;
    bool Delivering() const { return rhythm_.Running(); }
    // Moves what the hero can pay now, as one step of the delivery does.
    int DeliverStep();

protected:
    void OnQuestDisable() override;
    // After units were counted as delivered: the kind moves its body and may complete.
    virtual void Delivered() = 0;
    // The column counts what leaves the backpack at once, the cage what arrives.
    virtual bool CountsOnArrival() const = 0;
    void RefreshBar();
    // The bar reports nothing missing: the delivery ends and the tutorial hears of it.
    void FinishDeliveryStep();
    void ShowBar(bool show);

private:
    glm::vec3 DropReferencePoint() const override;
    Node* DropFlightTarget() override;
    int DropNeedCount() const override;
    DropNeed DropNeedAt(int index) const override;
    void BookDrop(int index, int count) override;
    void DropArrived(int index, int count) override;
    bool DropOpen() const override;
    void ShowHighlight();
    void PrepareRhythm();

    DropRhythm rhythm_;
};

}  // namespace eh
