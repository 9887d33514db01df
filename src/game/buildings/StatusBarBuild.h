#pragma once

#include <string>

#include "engine/tween/TweenHandle.h"
#include "game/contracts/StatusBar.h"

namespace eh {

class PlayerStorage;
class BuildsStorage;
class Build;
class UpgradeTriggerPoint;
class Node;

// A building's upgrade panel. The hero stands still on the marker for `delayToEnter` seconds, the
// panel opens with the price of the next level, and a tap pays it whole. While open it may offer a
// rewarded video for the resource the hero lacks most.
//
// While open, its background blocks the joystick, so the hero stays at the panel until it is paid or
// closed, and no other panel opens meanwhile. Should the hero be taken away all the same (a teleport,
// a new level), the panel closes.
//
// The panel keeps what it shows in plain fields; the world canvas draws them. Its hit areas are
// nodes with click receivers: "BuildArea" (pay), "AdRewardButton" and "CloseButton".
class StatusBarBuild : public StatusBar {
public:
    PlayerStorage* playerStorageSO = nullptr;
    BuildsStorage* buildsStorageSO = nullptr;
    Build* parentBuild = nullptr;
    bool lockedStatusBar = false;
    float uiMoveDuration = 0.2f;
    float delayToEnter = 0.4f;
    Node* eventTrigger = nullptr;
    Node* scaleContainer = nullptr;
    Node* panelContainer = nullptr;
    Node* adRewardButton = nullptr;
    Node* closeButton = nullptr;
    Node* sliderBuild = nullptr;
    UpgradeTriggerPoint* upgradeTriggerPoint = nullptr;

    // What the panel shows
    bool backgroundImage = false;  // enabled exactly while the panel is open
    std::string levelText, toolTipText, titleText, buildNameText;
    bool toolTipShown = false;
    bool buildButtonInteractable = true;
    bool adButtonShown = false, adButtonInteractable = false;
    std::string adResourceText, adResourceIcon;
    float sliderValue = 0.0f;
    bool sliderShown = false;

    // Run time
    bool canUpgrade = true;
    eh::ResourceType needResource = eh::ResourceType::None;
    int needResourcesCount = -1;
    int fullNeedResource = 0;
    int rewardResourceCount = 0;
    bool usesed = false;
    float enterTimer = 0.0f;
    double waitADButtonTime = -1e9;

    bool IsOpen() const { return backgroundImage; }

    void UpdateBar(const BuildUpgradeResources& buildUpgradeResources, int buildLevel) override;
    bool CanUpgrade() const;
    void RemovePlayerResources();
    void ChangeToolTipText(const std::string& text);
    void ChangeTitleText(const std::string& text);
    void SetInteractableBuildButton(bool interactable);
    void ShowProgressBar(bool show);
    void ShowADButton(bool show, bool interactable);
    void CloseWindow();
    void OnEnter();

    // The panel's three actions.
    void OnBuildClick();
    void OnRewardClick();
    void OnCloseClick();

    void OnEnable() override;
    void OnDisable() override;

protected:
    void OnCreate() override;
    void OnBarUpdate() override;
    void OnBarEnter() override;
    void OnBarExit() override;
    ItemResource* AddLineComponent(Node& line) override;

private:
    void ChooseRewardOffer(const BuildUpgradeResources& entry);
    bool Obtainable(eh::ResourceType type) const;
    void SetMarker(float value);
    void KillPanelTweens();
    void ScalePanel(float to);
    void WireClicks();
    void RewardArrived();
    int PlayerCount(eh::ResourceType type) const;
    bool BodyContainerActive() const;
    bool HeroAtPanel() const;
    bool AnotherPanelOpen() const;
    void BlockJoystick(bool block);

    TweenHandle markerTween_;
};

}  // namespace eh
