#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "game/core/Enums.h"

namespace eh {

class DataNode;
class IBoosterPlayerState;

// One booster kind as the designers author it. Its icon and bodies are drawn from its kind.
struct BoostersSettings {
    BoosterType boosterType = BoosterType::None;
    std::string nameBooster = "No Name";
    // {0}: the factor text, {1}: the duration text.
    std::string formatDescriptionBooste = "No Description";
    float multiplayParameter = 1.0f;
    int durationBooster = 30;  // seconds a timed boost lasts
    int lifeTimeBooster = 60;  // seconds a booster lies on the ground
};

// How often one booster kind is drawn, and from which sources it may drop.
struct RaritySetting {
    BoosterType unitRarity = BoosterType::None;
    float weight = 1.0f;
    glm::vec4 frameColor{1.0f};
    std::vector<BoosterDropType> boosterDropType;

    bool HaveTypDrop(BoosterDropType type) const;
};

// The drop timing.
struct BoostersParameters {
    // Below this share of full health (0 to 1) a drop is a health booster where allowed.
    float procentFormMaxHealthFromDrop = 30.0f;
    glm::vec2 intervalSpawnBoost{20.0f, 25.0f};  // seconds between drops, [first, second)
    // When the last booster dropped, went or was taken, on the loop's real-time clock; none until the
    // countdown panel wakes (or a portal ride ends), so nothing drops before play begins.
    std::optional<double> timeLastDropBooster;

    // A fresh draw at each read.
    int IntervalSpawnBoost() const;
};

// What happened to boosters in this run, for the run report.
struct BoosterTally {
    int dropped = 0;
    int acceptedFree = 0;
    int acceptedByAdvert = 0;
    int expired = 0;
    std::array<int, 4> applied{};  // boosters that reached the hero, by BoosterType
    int countdownsStarted = 0;
    int countdownsFinished = 0;  // timed boosts that ran to their end
};

// The booster catalogue and the running boost, shared by every object that drops or takes a booster.
// None of it is saved: the drop clock starts afresh with every start of the game.
class BoosterStorage {
public:
    // Until the free booster is taken, drops need only this much spacing.
    static constexpr double kFreeBoosterSpacing = 20.0;

    std::vector<BoostersSettings> boosters;
    std::vector<RaritySetting> raritySettings;
    BoostersParameters boostersParameters;
    bool BoostIsActive = false;
    const IBoosterPlayerState* playerState = nullptr;
    BoosterTally tally;

    // data/config/boosters.json; throws DataError naming the JSON path and the fault.
    static BoosterStorage FromData(const DataNode& data);

    const BoostersSettings* ReturnSettings(BoosterType type) const;
    const RaritySetting* GetRaritySetting(BoosterType type) const;

    // Whether a booster may drop now.
    bool CanDropNewBooster() const;
    // The booster a drop of that kind throws.
    BoosterType ReturnTypeBooster(BoosterDropType dropType) const;
    // A weighted draw among the kinds that may drop from that source, never `excluded`; None when
    // no kind is eligible.
    BoosterType GetRandomBooster(BoosterDropType dropType, BoosterType excluded) const;

    // Restarts the spacing of drops from now.
    void MarkDropTime();
    double SecondsSinceLastDrop() const;
    // The clock of the spacing: the loop's real (unscaled) time.
    static double Now();

private:
    bool IsEligible(const RaritySetting& setting, BoosterDropType dropType, BoosterType excluded) const;
};

}  // namespace eh
