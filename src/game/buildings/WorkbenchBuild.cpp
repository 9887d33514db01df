/*
 * Adapts a workbench and its panels to the level of the building that hosts it. BodyUpgraded
 * drives the work: it switches the material panel, shows the marker, sets the capacities, then
 * refreshes the panels that read them. Balance values come from the game parameters, with a curve
 * on top of a base value. LateUpdate separately lifts and enlarges the material sign as the hero
 * comes near.
 */
#include "game/buildings/WorkbenchBuild.h"

#include <algorithm>

#include "engine/runtime/Node.h"
#include "engine/tween/Tweens.h"
#include "game/buildings/NeedsMaterialViewer.h"
#include "game/buildings/StatusBarBuild.h"
#include "game/buildings/Workbench.h"
#include "game/config/GameStorage.h"
#include "game/contracts/RewardContainer.h"
#include "game/core/DependencyContainer.h"
#include "game/world/LocationZones.h"

namespace eh {

namespace {
// Two inherited fields can hold the storage; gameStorageSO wins when both are set, and null means
// that neither is.
const GameParameters* ParametersOf(const Build& build) {
    const GameStorage* config = build.gameStorageSO ? build.gameStorageSO : build.GameStorageSO;
    return config ? &config->GameParameters() : nullptr;
}
}  // namespace

void WorkbenchBuild::BodyUpgraded() {
    if (workbench) workbench->EnableWorkbench(BuildLevel > 0);
    // Once built, the first tutorial target's node is registered as a place for the workbench's
    // product.
    if (BuildLevel > 0 && !tutorialTargets.empty() && workbench && DependencyContainerSO &&
        DependencyContainerSO->CurrencyWorld) {
        if (Node* place = DependencyContainerSO->Tutorial().TargetNode(tutorialTargets.front()))
            DependencyContainerSO->CurrencyWorld->NotLocationResources.AddNotLocationResource(
                place, workbench->BuildResource);
    }
    ShowMarker();
    PlacePanel();
    // Must precede the next two steps: the material panel shows MaxCapacity, and the first reward
    // box subtracts it.
    SetCapacities();
    if (workbench) workbench->RefreshNeedsMaterialPanel();
    FillRewardBoxes();
}

void WorkbenchBuild::ShowMarker() {
    if (!pointerTransform) return;
    if (BuildLevel <= 0) {
        pointerTransform->SetActive(false);
        return;
    }
    // The pop plays just when the marker goes from hidden to shown, so later upgrades leave it
    // still. It grows from 0 to 1.2 in 0.2 seconds and settles at 1 in another 0.1.
    if (!pointerTransform->ActiveSelf() && Tweens::Instance()) {
        pointerTransform->SetLocalScale(glm::vec3(0.0f));
        auto pop = Tweens::Sequence();
        pop.Append(Tweens::Scale(pointerTransform, 1.2f, 0.2f));
        pop.Append(Tweens::Scale(pointerTransform, 1.0f, 0.1f));
    }
    pointerTransform->SetActive(true);
}

void WorkbenchBuild::PlacePanel() {
    const glm::vec3 at = BuildLevel > 0 ? statusBarPositionBuild : statusBarPositionUpgrade;
    if (StatusBarBuild) StatusBarBuild->GetNode().SetLocalPosition(at);
    if (clickArea) clickArea->SetLocalPosition(at);
}

void WorkbenchBuild::SetCapacities() {
    const GameParameters* parameters = ParametersOf(*this);
    if (!workbench || !parameters) return;
    const WorkbenchBalance* balance = parameters->GetWorkbenchBalance(workbench->WorkbenchType);
    // Levels count from 1 and curve positions from 0, so a level 1 building reads position 0.
    const int level = BuildLevel - 1;
    // Without a balance entry the curve adds nothing and the base values stand alone.
    auto curve = [&](PlayerPropertyType p, int at) {
        return balance ? balance->GetPropertyValue(p, at) : 0.0f;
    };
    workbench->MaxCapacity =
        static_cast<int>(parameters->GetBasePropertyValue(PlayerPropertyType::CapacitySize) +
                         curve(PlayerPropertyType::CapacitySize, level));
    workbench->MaxCapacityStorage =
        static_cast<int>(parameters->GetBasePropertyValue(PlayerPropertyType::CraftedStorageSize) +
                         curve(PlayerPropertyType::CraftedStorageSize, level));
}

void WorkbenchBuild::FillRewardBoxes() {
    const GameParameters* parameters = ParametersOf(*this);
    if (!StatusBarBuild || !workbench || !parameters) return;
    const WorkbenchBalance* balance = parameters->GetWorkbenchBalance(workbench->WorkbenchType);
    auto curve = [&](PlayerPropertyType p, int at) {
        return balance ? balance->GetPropertyValue(p, at) : 0.0f;
    };
    const float baseCapacity = parameters->GetBasePropertyValue(PlayerPropertyType::CapacitySize);
    const float baseTime = parameters->GetBasePropertyValue(PlayerPropertyType::CraftingSpeed);
    if (RewardContainer* first = StatusBarBuild->FirstRewardContainer) {
        // An unbuilt workbench advertises the whole base capacity, a built one the gain of the
        // next level. With base 10 and curve values 0 and 5, level 1 has MaxCapacity 10, so the
        // box shows 10 + 5 - 10 = +5.
        const int gain = BuildLevel == 0
                             ? static_cast<int>(baseCapacity)
                             : static_cast<int>(baseCapacity) +
                                   static_cast<int>(curve(PlayerPropertyType::CapacitySize, BuildLevel)) -
                                   workbench->MaxCapacity;
        first->Config("", "生产能力", "+" + std::to_string(gain));
        first->Show(true);
    }
    if (RewardContainer* second = StatusBarBuild->SecondRewardContainer) {
        // The base cancels out for a built workbench, leaving the seconds saved between the two
        // curve positions. Base 4 with values 0.5 and 1 gives 3.5 - 3 = 0.5, a positive number
        // although the time falls.
        const float value = BuildLevel == 0
                                ? baseTime
                                : (baseTime - curve(PlayerPropertyType::CraftingSpeed, BuildLevel - 1)) -
                                      (baseTime - curve(PlayerPropertyType::CraftingSpeed, BuildLevel));
        second->Config("", "速度", "+" + FormatTenths(value) + "<size=26>s</size>");
        second->Show(true);
    }
}

void WorkbenchBuild::UpdateStatusBar() {
    const GameParameters* parameters = ParametersOf(*this);
    // The reward panel needs all three objects, while FillPanel runs regardless.
    if (StatusBarBuild && parameters && workbench)
        StatusBarBuild->UpdateRewardPanel(
            parameters->GetRewardPropertiesForPanel(BuildType, workbench->WorkbenchType), {});
    FillPanel();
}

void WorkbenchBuild::LateUpdate() {
    if (!workbench || !workbench->NeedsMaterialViewer) return;
    Node* hero = hero_ ? hero_ : DependencyContainerSO->Hero().HeroNode();
    if (!hero) return;
    const float d = glm::distance(hero->Position(), GetNode().Position());
    // Nearness from 0 at 3.5 units or more to 1 at 3 or less. At 3.2 it is 0.6, so the sign has
    // scale 1.06 and sits 0.6 above its offset.
    const float f = std::clamp((d - 3.5f) / (3.0f - 3.5f), 0.0f, 1.0f);
    Node& sign = workbench->NeedsMaterialViewer->GetNode();
    sign.SetLocalScale(glm::vec3(1.0f + 0.1f * f));
    // Height is set from the fixed offset, not added to the last frame's, so it can't drift; x and
    // z are kept.
    glm::vec3 p = sign.LocalPosition();
    p.y = needsMaterialPanelOffsetY + f;
    sign.SetLocalPosition(p);
}

}  // namespace eh
