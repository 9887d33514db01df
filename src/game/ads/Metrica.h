#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/runtime/Component.h"
#include "engine/runtime/Event.h"
#include "game/core/AnalyticsEnums.h"
#include "game/core/BuildUpgradeResources.h"
#include "game/core/Enums.h"

namespace eh {

// The game's analytics vocabulary. Each event is an ordered map of keys and values written as one
// line to the log; no analytics service is contacted. The events are static operations; the one
// component in the scene runs the delayed level finish.
class Metrica : public Component {
public:
    using EventMap = std::vector<std::pair<std::string, std::string>>;

    static constexpr float AutoFinishSeconds = 5.0f;

    static inline bool Debug = true;
    // Asks the component for a "level_finish" of (name, number) 5 s of game time later.
    static inline Event<const std::string&, int> autoFinishAction;

    static void StartLevelEvent(std::string_view levelName, int levelNumber, bool autoFinish);
    // "level_finish": the end of a night is the level "spider_attack" numbered by the day.
    static void EndLevelEvent(std::string_view levelName, int levelNumber, int time);
    static void BuildCreate(std::string_view buildName, int buildNumber, int buildsCount,
                            int buildsGlobalCount, CreateType createType);
    static void BuildUpgrade(UpgradeCategory upgradeCategory, std::string_view upgradeName,
                             UpgradeType upgradeType, const BuildUpgradeResources& prices, int level);
    static void UnlockIsland(std::string_view locationName, int locationIndex);
    static void ChangeIsland(std::string_view locationName, int locationIndex);
    static void CollectedResource(ResourceType resourceType, WorldType worldType, int count);
    static void RateUsEvent(RateUsReason rateUsReason, int rateResult);

    // Events of the vocabulary that nothing in the game raises yet.
    static void TutorialEvent(int stepIndex, std::string_view stepType, std::string_view taskType);
    static void PopUpEvent(PopUpType popUpId, ShowReason showReason, PopUpResult result);
    static void ReadyIsland(std::string_view locationName, int locationIndex);
    static void VideoAdsAvailable(ADSType adType, PlacementType placement, ADSResult result, bool connection);
    static void VideoAdsStarted(ADSType adType, PlacementType placement, ADSResult result, bool connection);
    static void VideoAdsWatch(ADSType adType, PlacementType placement, ADSResult result, bool connection);
    static void PaymentSucceed(std::string_view inappId, std::string_view currency, std::string_view price);

    static void DebugMetrics(std::string_view title, const EventMap& map);
    // The line DebugMetrics writes.
    static std::string FormatLine(std::string_view title, const EventMap& map);
    static std::string Lower(std::string_view text);
    // Whole seconds of the game time now.
    static int WholeSecondsNow();

    void OnEnable() override;
    void OnDisable() override;

private:
    static void VideoAds(std::string_view title, ADSType adType, PlacementType placement, ADSResult result,
                         bool connection);
    void StartWaitFinishEvent(const std::string& levelName, int levelNumber);
    Routine WaitFinish(std::string levelName, int levelNumber);
};

}  // namespace eh
