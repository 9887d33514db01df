/*
 * Reads the gameplay parameters, base property values, regrowth delays, tutorial texts and
 * workbench balances, and answers lookups in them. The three Read methods fill separate parts and
 * refuse data that lacks a required entry. The lookups still cope with a missing entry, by
 * returning null or by logging an error and giving a fallback, so a gap at run time does not stop
 * the game. Lookups by kind are linear and the first match wins. Values that depend on levels also
 * need the progress and player properties to be bound.
 */
#include "game/config/GameParameters.h"

#include <algorithm>

#include "engine/device/Log.h"
#include "engine/math/Random.h"
#include "game/config/ConfigReaders.h"

namespace eh {

namespace {

// Floor for computed base values and also the answer for a property without an entry, so a caller
// never receives zero or a negative number from GetBasePropertyValue.
constexpr float kLowestPropertyValue = 0.1f;
// Used only when an entry is missing at run time (start-up validation normally catches it).
constexpr float kMissingRestoreDelay = 30.0f;

// Everything the hero, survivors or monsters mine and that grows back.
constexpr ResourceType kRestoredResources[] = {
    ResourceType::Wood,        ResourceType::Rock,   ResourceType::Ore,
    ResourceType::Mushroom,    ResourceType::Trash,  ResourceType::Crystal,
    ResourceType::SpiderVenom, ResourceType::Cocoon, ResourceType::Coin};

// The text getters return references, so their fallback must outlive the call; a static string
// does, a temporary would not.
const std::string& EmptyText() {
    static const std::string empty;
    return empty;
}

}  // namespace

std::string GameParameters::GetHtmlColorRewardStatusBar() const {
    return ToHtmlStringRGBA(colorRewardStatusBar);
}

// Null means that the property has no entry. The pointer leads into baseValueProperties and does
// not survive a reload by ReadData.
const BaseValueProperty* GameParameters::GetBaseValueProperty(PlayerPropertyType playerPropertyType) const {
    for (const auto& property : baseValueProperties)
        if (property.PlayerPropertyType == playerPropertyType) return &property;
    return nullptr;
}

// Uses the player's present level; the overload with a level suits callers that need a fixed one,
// such as the start-up checks.
float GameParameters::GetBasePropertyValue(PlayerPropertyType playerPropertyType) const {
    return GetBasePropertyValue(playerPropertyType, PlayerLevel());
}

float GameParameters::GetBasePropertyValue(PlayerPropertyType playerPropertyType, int playerLevel) const {
    const BaseValueProperty* property = GetBaseValueProperty(playerPropertyType);
    if (!property) {
        Log::Error("base value without an entry: " + std::string(ToString(playerPropertyType)));
        return kLowestPropertyValue;
    }
    // Despite its name the multiplier curve is added, not multiplied: a base of 100 and a curve
    // value of 12 give 112.
    const float value =
        property->baseValue + property->BaseValueMultiplier.Evaluate(static_cast<float>(playerLevel));
    // A base of 1 with a curve value of -2 would give -1 and is raised to 0.1.
    return std::max(value, kLowestPropertyValue);
}

const RestoreMineObject* GameParameters::GetRestoreMineObject(ResourceType resourceType) const {
    for (const auto& entry : restoreMineObjects)
        if (entry.ResourceType == resourceType) return &entry;
    return nullptr;
}

// Each call draws a new delay between the entry's two bounds, so a caller that needs the same
// delay later has to keep the result.
float GameParameters::GetRestoreDurationForMine(ResourceType resourceType) const {
    const RestoreMineObject* entry = GetRestoreMineObject(resourceType);
    if (!entry) {
        Log::Error("regrowth delay without an entry: " + std::string(ToString(resourceType)));
        return kMissingRestoreDelay;
    }
    return Random::Range(entry->RestoreMinDelay, entry->RestoreMaxDelay);
}

const WorkbenchBalance* GameParameters::GetWorkbenchBalance(WorkbenchType workbenchType) const {
    for (const auto& balance : workbenchBalances)
        if (balance.workbenchType == workbenchType) return &balance;
    return nullptr;
}

// Before the player properties are bound nothing counts as a time, and GetRewardPropertiesForPanel
// would then add each curve instead of subtracting it for times.
bool GameParameters::IsTime(PlayerPropertyType playerPropertyType) const {
    return playerProperties ? playerProperties->IsTime(playerPropertyType) : false;
}

// Builds one row per property of the workbench: its value at the building's stored level and the
// change that the next level brings. The list is empty while the building is at level 0 or when
// the workbench has no balance.
std::vector<BuildRewardProperty> GameParameters::GetRewardPropertiesForPanel(
    BuildType buildType, WorkbenchType workbenchType) const {
    std::vector<BuildRewardProperty> rows;
    const int level = StoredBuildLevel(buildType);
    const WorkbenchBalance* balance = GetWorkbenchBalance(workbenchType);
    if (level == 0 || !balance) return rows;
    for (const BalanceProperty& property : balance->balanceProperties) {
        const bool isTime = IsTime(property.PropertyType);
        const float base = GetBasePropertyValue(property.PropertyType);
        // Upgrades shorten times and raise other values. For a time with base 5 and curve values 1
        // and 1.5 the row holds 4 and -0.5; for an amount with base 10 and curve values 2 and 5 it
        // holds 12 and +3.
        const float sign = isTime ? -1.0f : 1.0f;
        const float current = base + sign * property.BalanceCurve.Evaluate(static_cast<float>(level));
        const float next = base + sign * property.BalanceCurve.Evaluate(static_cast<float>(level + 1));
        rows.push_back({property.PropertyType, current, next - current, isTime});
    }
    return rows;
}

// The reference points into the preset list, so it must not be kept across another ReadData.
const std::string& GameParameters::GetTutorialStepContent(TutorialStep tutorialStep) const {
    for (const auto& preset : tutorialStepPresets)
        if (preset.TutorialStep == tutorialStep) return preset.TutorialContent;
    Log::Error("tutorial step without a text: " + std::string(ToString(tutorialStep)));
    return EmptyText();
}

const std::string& GameParameters::GetTutorialTaskContent(TaskType taskType) const {
    for (const auto& preset : tutorialTaskPresets)
        if (preset.TutorialTask == taskType) return preset.TutorialContent;
    Log::Error("tutorial task without a text: " + std::string(ToString(taskType)));
    return EmptyText();
}

namespace {

std::vector<TutorialStepPreset> ReadStepPresets(const DataNode& list) {
    std::vector<TutorialStepPreset> presets;
    for (const DataNode& item : list.Items()) {
        item.OnlyKeys({"TutorialStep", "TutorialContent"});
        presets.push_back({item["TutorialStep"].Enum<TutorialStep>(), item["TutorialContent"].String()});
    }
    // Runs after the whole list is read, since a step may stand anywhere in it. No value is
    // skipped, so adding a TutorialStep to the enumeration makes a text for it mandatory.
    RequireEntryForEvery<TutorialStep>(list, [&](TutorialStep step) {
        return std::any_of(presets.begin(), presets.end(),
                           [&](const auto& p) { return p.TutorialStep == step; });
    });
    return presets;
}

// The counterpart of ReadStepPresets for task types, with the same completeness rule; a second
// text for the same task is accepted but never returned by GetTutorialTaskContent.
std::vector<TutorialTaskPreset> ReadTaskPresets(const DataNode& list) {
    std::vector<TutorialTaskPreset> presets;
    for (const DataNode& item : list.Items()) {
        item.OnlyKeys({"TutorialTask", "TutorialContent"});
        presets.push_back({item["TutorialTask"].Enum<TaskType>(), item["TutorialContent"].String()});
    }
    RequireEntryForEvery<TaskType>(list, [&](TaskType task) {
        return std::any_of(presets.begin(), presets.end(),
                           [&](const auto& p) { return p.TutorialTask == task; });
    });
    return presets;
}

std::vector<RestoreMineObject> ReadRestoreMineObjects(const DataNode& list) {
    std::vector<RestoreMineObject> entries;
    for (const DataNode& item : list.Items()) {
        item.OnlyKeys({"ResourceType", "RestoreMinDelay", "RestoreMaxDelay"});
        RestoreMineObject entry{item["ResourceType"].Enum<ResourceType>(), item["RestoreMinDelay"].Float(),
                                item["RestoreMaxDelay"].Float()};
        // Together the two tests give 0 <= minimum <= maximum, the order GetRestoreDurationForMine
        // needs for its random range. Equal bounds are allowed and make the delay fixed.
        if (entry.RestoreMinDelay < 0) item["RestoreMinDelay"].Fail("a delay must not be negative");
        if (entry.RestoreMaxDelay < entry.RestoreMinDelay)
            item["RestoreMaxDelay"].Fail("RestoreMaxDelay is below RestoreMinDelay");
        entries.push_back(entry);
    }
    // Only resources that grow back must be listed, hence the fixed table instead of
    // RequireEntryForEvery. Other resource types may appear in the list or be left out.
    for (ResourceType type : kRestoredResources) {
        if (std::none_of(entries.begin(), entries.end(),
                         [&](const auto& e) { return e.ResourceType == type; }))
            list.Fail("no regrowth delay for ResourceType '" + std::string(ToString(type)) + "'");
    }
    return entries;
}

std::vector<BaseValueProperty> ReadBaseValues(const DataNode& list) {
    std::vector<BaseValueProperty> entries;
    for (const DataNode& item : list.Items()) {
        item.OnlyKeys({"PlayerPropertyType", "baseValue", "BaseValueMultiplier"});
        BaseValueProperty entry;
        entry.PlayerPropertyType = item["PlayerPropertyType"].Enum<PlayerPropertyType>();
        // The base must be above 0, but the curve added to it may still pull the sum down;
        // GetBasePropertyValue applies the floor for that case.
        entry.baseValue = item["baseValue"].PositiveFloat();
        // Without this key the curve stays default-constructed.
        if (auto curve = item.Find("BaseValueMultiplier")) entry.BaseValueMultiplier = ReadCurve(*curve);
        entries.push_back(std::move(entry));
    }
    RequireEntryForEvery<PlayerPropertyType>(list, [&](PlayerPropertyType type) {
        return std::any_of(entries.begin(), entries.end(),
                           [&](const auto& e) { return e.PlayerPropertyType == type; });
    });
    return entries;
}

// Callers pass the field's present colour as fallback, so an absent key leaves the field as it
// was.
glm::vec4 ColorOr(const DataNode& data, std::string_view key, const glm::vec4& fallback) {
    auto node = data.Find(key);
    return node ? node->Color() : fallback;
}

}  // namespace

// Values are written straight into this object as they are read. When a check fails midway the
// earlier fields are already changed, so the object must not be used after an error.
void GameParameters::ReadData(const DataNode& data) {
    data.OnlyKeys({"SessionDurationDay", "SessionDurationNight", "MineAngle", "ColorWarrningNeedBuild",
                   "colorRewardStatusBar", "MinRadiusMining", "MaxRadiusMining", "tutorialStepPresets",
                   "tutorialTaskPresets", "RewardForCompliteTutorial", "restoreMineObjects",
                   "baseValueProperties", "HitColorAdd", "HitColorRemove"});
    SessionDurationDay = data.Int("SessionDurationDay", SessionDurationDay);
    SessionDurationNight = data.Int("SessionDurationNight", SessionDurationNight);
    if (SessionDurationDay <= 0) data["SessionDurationDay"].Fail("a day must last at least one second");
    if (SessionDurationNight <= 0) data["SessionDurationNight"].Fail("a night must last at least one second");
    MineAngle = data.PositiveFloat("MineAngle", MineAngle);
    ColorWarrningNeedBuild = ColorOr(data, "ColorWarrningNeedBuild", ColorWarrningNeedBuild);
    colorRewardStatusBar = ColorOr(data, "colorRewardStatusBar", colorRewardStatusBar);
    MinRadiusMining = data.PositiveFloat("MinRadiusMining", MinRadiusMining);
    MaxRadiusMining = data.PositiveFloat("MaxRadiusMining", MaxRadiusMining);
    // Compared after both reads, so a configuration that sets only one radius is still checked
    // against the value the other one keeps.
    if (MaxRadiusMining < MinRadiusMining)
        data["MaxRadiusMining"].Fail("MaxRadiusMining is below MinRadiusMining");
    tutorialStepPresets = ReadStepPresets(data["tutorialStepPresets"]);
    tutorialTaskPresets = ReadTaskPresets(data["tutorialTaskPresets"]);
    // An absent key keeps the present reward, while a present one replaces the whole list and does
    // not add to it.
    if (auto reward = data.Find("RewardForCompliteTutorial"))
        RewardForCompliteTutorial = ReadInventoryItems(*reward);
    restoreMineObjects = ReadRestoreMineObjects(data["restoreMineObjects"]);
    baseValueProperties = ReadBaseValues(data["baseValueProperties"]);
    HitColorAdd = ColorOr(data, "HitColorAdd", HitColorAdd);
    HitColorRemove = ColorOr(data, "HitColorRemove", HitColorRemove);
}

void GameParameters::ReadBalanceData(const DataNode& data) {
    // The member has the same name as its type and hides it inside the class, so the type needs
    // the eh:: prefix.
    BuildBalances = eh::BuildBalances::FromData(data);
    // Set after the assignment, which replaces the whole member and would overwrite the pointer.
    // It ties the balances to this object's address.
    BuildBalances.gameParameters = this;
}

void GameParameters::ReadWorkbenchData(const DataNode& data) {
    data.OnlyKeys({"workbenchBalances", "buildConnections"});
    const DataNode list = data["workbenchBalances"];
    // Clearing first lets a second read replace the balances instead of appending to them, where
    // the old entries would win every lookup.
    workbenchBalances.clear();
    for (const DataNode& item : list.Items())
        workbenchBalances.push_back(WorkbenchBalance::FromData(item));
    // The test goes through GetWorkbenchBalance, so it looks at the member filled just above and
    // has to stay after the loop.
    RequireEntryForEvery<WorkbenchType>(
        list, [&](WorkbenchType type) { return GetWorkbenchBalance(type) != nullptr; });

    const DataNode connections = data["buildConnections"];
    BuildsConnections = eh::BuildsConnections::FromData(connections);
    // GetBuild answers None for a workbench without a building. Refusing that here lets the later
    // level checks look up a cost table for each workbench.
    RequireEntryForEvery<WorkbenchType>(
        connections, [&](WorkbenchType type) { return BuildsConnections.GetBuild(type) != BuildType::None; });
}

}  // namespace eh
