#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/runtime/Component.h"
#include "engine/ui/Color.h"
#include "game/core/Enums.h"

namespace eh {

class BoosterStorage;
class DependencyContainer;
class Node;
class PickUpBoosters;
class PlayerStorage;
class StatusBarTrigger;
class UpgradeTriggerPoint;
struct BoostersSettings;

// The offer window over a booster lying in the world. It opens once the hero has stood still at the
// booster for a moment; accepting takes the booster, free the first time and through a rewarded
// advert afterwards. Drawing is the presentation's: it copies the texts and scales from here.
class StatusBarBoosters : public Component {
public:
    static constexpr const char* kAcceptText = "使用道具";  // while the free booster waits
    static constexpr const char* kAcceptAfterFreeText = "道具";
    static constexpr const char* kAdvertKey = "video";

    BoosterStorage* boosterStorageSO = nullptr;
    DependencyContainer* dependencyContainerSO = nullptr;
    PlayerStorage* playerStorageSO = nullptr;
    PickUpBoosters* pickUpBoosters = nullptr;
    Node* panelContainer = nullptr;  // the small bar over the booster
    Node* window = nullptr;          // the window that opens
    class StatusBarTrigger* statusBarTrigger = nullptr;
    UpgradeTriggerPoint* upgradeTriggerPoint = nullptr;  // the fill ring
    Node* confirn = nullptr;
    Node* closeButton = nullptr;

    float durationView = 0.3f;
    glm::vec2 offsetScale{1.0f, 0.0f};  // open and closed scale of the window
    float delayToEnter = 0.4f;
    Color colorCount = Colors::Black;  // the numbers in the description

    // What the window shows.
    BoosterType currentBoosterTypeUI = BoosterType::None;
    bool usesed = false;  // the window is open
    float enterTimer = 0.0f;
    std::string boosterName;
    std::string boosterDescription;
    std::string confirmButtonText;
    bool adTitleShown = false;

    void Show();
    void Hide();
    void OpenWindow();
    void CloseWindow();
    void Accept();

    // The description with its numbers coloured: {0} the factor, {1} the duration.
    static std::string Describe(const BoostersSettings& settings, const Color& numbers);

    void Awake() override;
    void OnDestroy() override;

private:
    void WireClicks();
    void Fill();
    bool FreeBoosterTaken() const;
    void TakeByAdvert();
    void OnTriggerEnter();
    void OnTriggerStay();
    void OnTriggerExit();
    void ScaleWindow(float scale);

    int enterId_ = 0, updateId_ = 0, exitId_ = 0;
};

}  // namespace eh
