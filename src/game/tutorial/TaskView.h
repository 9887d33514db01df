#pragma once

#include <string>
#include <vector>

#include "game/core/Enums.h"

namespace eh {

class GameStorage;
class PlayerStorage;
class TutorialTarget;

// One needed resource under a task line.
struct ResourcesItemTaskView {
    bool IsBusy = false;
    eh::ResourceType resourceType = eh::ResourceType::None;
    std::string collectedText;  // "{collected}/{count}"
    bool checkImage = false;
    int shownCollected = -1;  // what collectedText says, so that it is written only on a change
    int shownCount = -1;
};

// One line of the task panel: what to do and what it still needs. Drawn by the HUD.
class TaskView {
public:
    enum class Icon { None, Build, OpenZone, Key };

    PlayerStorage* playerStorageSO = nullptr;
    GameStorage* gameStorageSO = nullptr;
    bool IsBusy = false;
    bool shown = false;
    std::string taskTitleText;
    std::string taskValueText;
    bool checkImage = false;
    bool shownComplete = false;
    Icon taskIcon = Icon::None;
    TutorialTarget* CurrencyTutorialTarget = nullptr;
    std::vector<ResourcesItemTaskView> resourceItems;

    TaskView();
    void Config(TutorialTarget* target);
    void Free();

private:
    std::string Title(const TutorialTarget& target) const;
    void FillResources(const TutorialTarget& target);
    ResourcesItemTaskView& TakeItem();
};

}  // namespace eh
