/*
 * Loads the booster catalogue and decides whether a booster may drop now and of which kind.
 * FromData fills the boosters, the rarity settings and the timing, then checks them against each
 * other, because a draw needs both lists. CanDropNewBooster answers the timing question,
 * ReturnTypeBooster picks the kind through GetRandomBooster, and MarkDropTime restarts the
 * spacing; the two questions change nothing in the store. Nothing can drop until
 * timeLastDropBooster holds a time and playerState is set, and FromData sets neither.
 */
#include "game/config/BoosterStorage.h"

#include <algorithm>

#include "engine/math/Random.h"
#include "engine/runtime/Time.h"
#include "engine/storage/DataNode.h"
#include "game/config/ConfigReaders.h"
#include "game/core/IBoosterPlayerState.h"

namespace eh {

namespace {

// The second argument of each optional read is the struct's own default, so BoostersSettings stays
// the one place where defaults live: an entry without durationBooster keeps 30 seconds.
BoostersSettings ReadBooster(const DataNode& node) {
    node.OnlyKeys({"boosterType", "nameBooster", "formatDescriptionBooste", "multiplayParameter",
                   "durationBooster", "lifeTimeBooster"});
    BoostersSettings s;
    s.boosterType = node["boosterType"].Enum<BoosterType>();
    // None doubles as the "no booster" answer of GetRandomBooster, so an entry of that kind could
    // not be told from an empty draw.
    if (s.boosterType == BoosterType::None)
        node["boosterType"].Fail("a booster needs a kind other than None");
    s.nameBooster = node.String("nameBooster", s.nameBooster);
    s.formatDescriptionBooste = node.String("formatDescriptionBooste", s.formatDescriptionBooste);
    s.multiplayParameter = node.PositiveFloat("multiplayParameter", s.multiplayParameter);
    s.durationBooster = node.PositiveInt("durationBooster", s.durationBooster);
    s.lifeTimeBooster = node.PositiveInt("lifeTimeBooster", s.lifeTimeBooster);
    return s;
}

RaritySetting ReadRarity(const DataNode& node) {
    node.OnlyKeys({"unitRarity", "weight", "frameColor", "boosterDropType"});
    RaritySetting r;
    r.unitRarity = node["unitRarity"].Enum<BoosterType>();
    if (r.unitRarity == BoosterType::None)
        node["unitRarity"].Fail("a rarity setting needs a kind other than None");
    // The weight is relative to the other eligible settings and need not add up to 1 or 100. It
    // has to be positive so that every eligible setting widens the total of the draw.
    r.weight = node["weight"].PositiveFloat();
    if (const auto colour = node.Find("frameColor")) r.frameColor = colour->Color();
    const DataNode drops = node["boosterDropType"];
    r.boosterDropType = ReadEnumList<BoosterDropType>(drops);
    if (r.boosterDropType.empty()) drops.Fail("lists no source the booster may drop from");
    return r;
}

BoostersParameters ReadParameters(const DataNode& node) {
    node.OnlyKeys({"procentFormMaxHealthFromDrop", "intervalSpawnBoost"});
    BoostersParameters p;
    const DataNode threshold = node["procentFormMaxHealthFromDrop"];
    p.procentFormMaxHealthFromDrop = threshold.Float();
    // It is compared with the hero's health over its maximum.
    if (p.procentFormMaxHealthFromDrop < 0.0f || p.procentFormMaxHealthFromDrop > 1.0f)
        threshold.Fail("must be a share of full health from 0 to 1, found " + threshold.Raw().dump());
    // IntervalSpawnBoost casts both bounds to int before drawing.
    const DataNode interval = node["intervalSpawnBoost"];
    p.intervalSpawnBoost = interval.Vec2();
    if (!(p.intervalSpawnBoost.x >= 1.0f) || !(p.intervalSpawnBoost.y > p.intervalSpawnBoost.x))
        interval.Fail("must be [first, second] seconds with 1 <= first < second, found " +
                      interval.Raw().dump());
    return p;
}

// Every kind's entry once; every source a timed kind can drop from.
void CheckCatalogue(const BoosterStorage& store, const DataNode& data) {
    // ReturnSettings finds the first entry of a kind, so an entry that gets another address back
    // is a repeat. With Mining at indexes 0 and 2, the lookup for index 2 returns index 0 and the
    // load fails there.
    const DataNode list = data["boosters"];
    for (std::size_t i = 0; i < store.boosters.size(); ++i)
        if (store.ReturnSettings(store.boosters[i].boosterType) != &store.boosters[i])
            list[i]["boosterType"].Fail("a second entry for the booster '" +
                                        std::string(ToString(store.boosters[i].boosterType)) + "'");
    // The free booster is always a mining one.
    if (!store.ReturnSettings(BoosterType::Mining)) list.Fail("no entry for BoosterType 'Mining'");
    // ReturnTypeBooster excludes Health whenever the hero is above the health threshold, so each
    // source needs some other kind to throw. The probe runs the real draw and therefore also uses
    // up random numbers while loading.
    const DataNode rarities = data["raritySettings"];
    for (BoosterDropType drop : AllValues<BoosterDropType>())
        if (store.GetRandomBooster(drop, BoosterType::Health) == BoosterType::None)
            rarities.Fail("no booster other than Health may drop from " + std::string(ToString(drop)) +
                          ": a rarity setting of a catalogued kind must list it");
}

}  // namespace

bool RaritySetting::HaveTypDrop(BoosterDropType type) const {
    return std::find(boosterDropType.begin(), boosterDropType.end(), type) != boosterDropType.end();
}

int BoostersParameters::IntervalSpawnBoost() const {
    // The upper bound is exclusive and fractions are cut off: [20, 25] gives whole seconds from 20
    // to 24.
    return Random::Range(static_cast<int>(intervalSpawnBoost.x), static_cast<int>(intervalSpawnBoost.y));
}

BoosterStorage BoosterStorage::FromData(const DataNode& data) {
    data.OnlyKeys({"boosters", "raritySettings", "boostersParameters"});
    BoosterStorage store;
    for (const DataNode& item : data["boosters"].Items())
        store.boosters.push_back(ReadBooster(item));
    for (const DataNode& item : data["raritySettings"].Items())
        store.raritySettings.push_back(ReadRarity(item));
    store.boostersParameters = ReadParameters(data["boostersParameters"]);
    // Must come last: the check looks kinds up in the filled lists and uses the data node only to
    // name the faulty path.
    CheckCatalogue(store, data);
    return store;
}

const BoostersSettings* BoosterStorage::ReturnSettings(BoosterType type) const {
    for (const BoostersSettings& s : boosters)
        if (s.boosterType == type) return &s;
    return nullptr;
}

const RaritySetting* BoosterStorage::GetRaritySetting(BoosterType type) const {
    for (const RaritySetting& r : raritySettings)
        if (r.unitRarity == type) return &r;
    return nullptr;
}

// A running boost blocks drops however long ago the last one was. The player state is tested
// before it is used, so a store without one answers false.
bool BoosterStorage::CanDropNewBooster() const {
    if (!boostersParameters.timeLastDropBooster || !playerState || BoostIsActive) return false;
    if (playerState->InTutorialLocation()) return false;
    const double since = SecondsSinceLastDrop();
    if (!playerState->PickUpFreeBooster()) return since >= kFreeBoosterSpacing;
    // The threshold is drawn again on each call, so with [20, 25] a wait of 22 seconds may pass on
    // one call and fail on the next. Below 20 seconds it cannot pass, and from 24 on it passes on
    // each call.
    return since >= static_cast<double>(boostersParameters.IntervalSpawnBoost());
}

BoosterType BoosterStorage::ReturnTypeBooster(BoosterDropType dropType) const {
    // Until the free booster is taken the answer is Mining for each source, without looking at
    // rarity settings; this is why CheckCatalogue insists on a Mining entry.
    if (!playerState || !playerState->PickUpFreeBooster()) return BoosterType::Mining;
    const bool lowHealth =
        playerState->HeroHealthFraction() <= boostersParameters.procentFormMaxHealthFromDrop;
    // At low health the weights play no part: if the Health setting lists this source, Health is
    // certain. With a threshold of 0.3, a hero at 25 of 100 gets it from such a source.
    if (lowHealth) {
        const RaritySetting* health = GetRaritySetting(BoosterType::Health);
        if (health && health->HaveTypDrop(dropType)) return BoosterType::Health;
    }
    // Above the threshold Health is kept out of the draw. At low health this line is reached only
    // when Health was not available from this source, so there is no need to exclude it.
    return GetRandomBooster(dropType, lowHealth ? BoosterType::None : BoosterType::Health);
}

bool BoosterStorage::IsEligible(const RaritySetting& setting, BoosterDropType dropType,
                                BoosterType excluded) const {
    // The catalogue lookup keeps out a rarity setting whose kind has no booster entry; its weight
    // then does not count towards the total either.
    return setting.unitRarity != excluded && setting.HaveTypDrop(dropType) &&
           ReturnSettings(setting.unitRarity);
}

// Draws a point on a line made of the eligible weights laid end to end, then returns the kind
// whose stretch holds it. Both passes must use the same IsEligible test and the same order, or the
// running sum would no longer match the total.
BoosterType BoosterStorage::GetRandomBooster(BoosterDropType dropType, BoosterType excluded) const {
    float total = 0.0f;
    const RaritySetting* last = nullptr;
    for (const RaritySetting& r : raritySettings)
        if (IsEligible(r, dropType, excluded)) {
            total += r.weight;
            last = &r;
        }
    if (!last) return BoosterType::None;
    const float draw = Random::Range(0.0f, total);
    const RaritySetting* chosen = last;  // a draw equal to the total
    float sum = 0.0f;
    for (const RaritySetting& r : raritySettings) {
        if (!IsEligible(r, dropType, excluded)) continue;
        // With weights 3 and 1 the total is 4. A draw of 3.5 is not below 3, so the sum becomes 3
        // and the second setting is chosen, as 3.5 is below 4. The first wins three draws in four.
        if (draw < sum + r.weight) {
            chosen = &r;
            break;
        }
        sum += r.weight;
    }
    // Looks the chosen kind up in the catalogue. The comparison with chosen->unitRarity has to
    // precede GetRaritySetting: it proves that a setting for this kind exists, so the result can
    // be dereferenced. As FromData refuses repeated kinds, a loaded store has at most one
    // candidate here.
    std::vector<BoosterType> candidates;
    for (const BoostersSettings& s : boosters)
        if (s.boosterType != BoosterType::None && s.boosterType == chosen->unitRarity &&
            s.boosterType != excluded && GetRaritySetting(s.boosterType)->HaveTypDrop(dropType))
            candidates.push_back(s.boosterType);
    if (candidates.empty()) return BoosterType::None;
    return candidates[static_cast<std::size_t>(Random::Range(0, static_cast<int>(candidates.size())))];
}

void BoosterStorage::MarkDropTime() {
    // The first call also switches drops on, since CanDropNewBooster refuses while no time is
    // stored.
    boostersParameters.timeLastDropBooster = Now();
}

double BoosterStorage::SecondsSinceLastDrop() const {
    // With no stored time the answer is 0, the same as for a drop that happened this instant; test
    // timeLastDropBooster itself to tell the two apart.
    return boostersParameters.timeLastDropBooster ? Now() - *boostersParameters.timeLastDropBooster : 0.0;
}

double BoosterStorage::Now() {
    // Unscaled time keeps the spacing in real seconds when the game's time scale changes. The
    // stored time and the current time must both come from here to be comparable.
    return Time::unscaledTime;
}

}  // namespace eh
