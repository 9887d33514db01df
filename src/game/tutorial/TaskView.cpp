/*
 * Turns a tutorial target into the texts, icon and check marks of one task line. Config is the
 * entry point: it compares the target with what the line already says, rewrites the texts that
 * differ, then has FillResources do the same for each needed resource. Free gives the line back
 * and forgets the target.
 */
#include "game/tutorial/TaskView.h"

#include <algorithm>

#include "game/config/GameStorage.h"
#include "game/save/PlayerStorage.h"
#include "game/tutorial/TutorialTarget.h"

namespace eh {

namespace {
std::string Fraction(int done, int of) {
    return std::to_string(done) + "/" + std::to_string(of);
}
}  // namespace

TaskView::TaskView() {
    resourceItems.resize(3);
}

void TaskView::Free() {
    IsBusy = false;
    shown = false;
    // Makes the next Config with a target count as a change, so the old title can't survive reuse
    // of the line.
    CurrencyTutorialTarget = nullptr;
}

std::string TaskView::Title(const TutorialTarget& target) const {
    if (!gameStorageSO) return {};
    const GameParameters& texts = gameStorageSO->GameParameters();
    if (target.TutorialStep == TutorialStep::Zone) return texts.GetTutorialStepContent(TutorialStep::Zone);
    return texts.GetTutorialTaskContent(target.TaskType) + " " +
           texts.GetTutorialStepContent(target.TutorialStep);
}

// Filled every frame: texts are written only when what they say changes.
void TaskView::Config(TutorialTarget* target) {
    IsBusy = true;
    shown = true;
    const bool changed = CurrencyTutorialTarget != target || taskValueText.empty();
    CurrencyTutorialTarget = target;
    if (!target) return;
    if (changed) taskTitleText = Title(*target);
    const bool building = target->TaskType == TaskType::Build || target->TaskType == TaskType::Upgrade;
    if (building)
        taskIcon = Icon::Build;
    else if (target->TutorialStep == TutorialStep::Zone)
        taskIcon = Icon::OpenZone;
    else
        taskIcon = target->TaskType == TaskType::Collect ? Icon::Key : Icon::None;
    // The value reads 0/1 until the target is complete, then 1/1.
    if (changed || shownComplete != target->IsComplete)
        taskValueText = Fraction(target->IsComplete ? 1 : 0, 1);
    shownComplete = target->IsComplete;
    checkImage = target->IsComplete;
    FillResources(*target);
}

ResourcesItemTaskView& TaskView::TakeItem() {
    for (ResourcesItemTaskView& item : resourceItems)
        if (!item.IsBusy) return item;
    // Growing the vector may move its items, so a reference from an earlier call must not be used
    // after this one.
    return resourceItems.emplace_back();
}

void TaskView::FillResources(const TutorialTarget& target) {
    // Release every slot first, so that slots left over from a target with more needs end up not
    // busy.
    for (ResourcesItemTaskView& item : resourceItems)
        item.IsBusy = false;
    for (const InventoryResourceBuild& need : target.Needs().inventoryItems) {
        const int collected =
            playerStorageSO ? playerStorageSO->GetCollectedResorceCount(need) : need.CollectedCountInProcess;
        ResourcesItemTaskView& item = TakeItem();
        item.IsBusy = true;
        item.resourceType = need.ResourceType;
        // Capped for display: 7 collected of 5 needed reads 5/5. The check mark below uses the
        // uncapped number.
        const int shown = std::min(need.Count, collected);
        if (item.shownCollected != shown || item.shownCount != need.Count)
            item.collectedText = Fraction(shown, need.Count);
        item.shownCollected = shown;
        item.shownCount = need.Count;
        item.checkImage = collected >= need.Count;
    }
}

}  // namespace eh
