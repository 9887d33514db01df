/*
 * Records when a played run first got each building and zone, and what it gathered on the way, by
 * comparing the player record with what was seen before. Begin takes the starting state as a
 * baseline, Update notes what is new since, and Report turns the notes into JSON. Times are
 * seconds since Begin, and a negative time marks something that was there already. Begin must come
 * before the first Update, or the starting possessions count as achievements.
 */
#include "game/boot/PacingLog.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/save/PlayerData.h"

namespace eh {

namespace {

template <class K>
bool Noted(const std::vector<std::pair<K, double>>& list, const K& key) {
    // An entry that is noted keeps its first time, so later upgrades of a building do not move it.
    return std::any_of(list.begin(), list.end(), [&](const auto& entry) { return entry.first == key; });
}

// One decimal is kept: 12.34 becomes 12.3.
double Rounded(double seconds) {
    return std::round(seconds * 10.0) / 10.0;
}

}  // namespace

void PacingLog::Begin(double now, PlayerData& record) {
    start_ = now;
    built_.clear();
    opened_.clear();
    obtained_.clear();
    carried_.clear();
    // What is there before the run starts is not what the run achieved.
    NoteBuildings(-1.0, record);
    NoteZones(-1.0, record);
    NoteBackpack(record);
    // The call above was needed for the carried amounts it stores as a baseline; the gains it
    // counted on the way are the starting stock and are dropped.
    obtained_.clear();
}

void PacingLog::Update(double now, PlayerData& record) {
    NoteBuildings(now - start_, record);
    NoteZones(now - start_, record);
    NoteBackpack(record);
}

void PacingLog::NoteBuildings(double at, PlayerData& record) {
    const PlayerWorld& world = record.GetCurrencyWorld();
    for (const WorldBuild& build : world.WorldBuilds.playerBuilds)
        if (build.BuildLevel > 0 && !Noted(built_, build.BuildType)) built_.emplace_back(build.BuildType, at);
}

void PacingLog::NoteZones(double at, PlayerData& record) {
    const PlayerWorld& world = record.GetCurrencyWorld();
    for (const PlayerZone& zone : world.WorldZones.playerZones)
        if (!zone.Locked && !Noted(opened_, zone.ZoneIndex)) opened_.emplace_back(zone.ZoneIndex, at);
}

void PacingLog::NoteBackpack(PlayerData& record) {
    for (const InventoryItem& item : record.playerInventory.inventoryItems) {
        int& before = carried_[item.ResourceType];
        // Only rises count, so spending takes nothing away: from a baseline of 5, the counts 8, 3,
        // 6 add 3 and then 3. A gain and a loss between two calls show only as their net change.
        if (item.Count > before) obtained_[item.ResourceType] += item.Count - before;
        before = item.Count;
    }
}

void PacingLog::AddGathering(ResourceType type, int units, double seconds) {
    // A type seen for the first time starts with both sums at zero.
    auto& [gathered, spent] = gathering_[type];
    gathered += units;
    spent += seconds;
}

nlohmann::ordered_json PacingLog::Report(double now) const {
    // The lower bound keeps the rates below from dividing by zero when the report is asked for at
    // the very start.
    const double minutes = std::max(now - start_, 1e-6) / 60.0;
    nlohmann::ordered_json report;
    double first = -1.0;
    nlohmann::ordered_json built = nlohmann::ordered_json::object();
    for (const auto& [type, at] : built_) {
        if (at < 0.0) continue;
        // Buildings are appended as they are noticed, so the first one with a real time is the
        // earliest.
        if (first < 0.0) first = at;
        built[std::string(ToString(type))] = Rounded(at);
    }
    // Null rather than a number when the run has built nothing.
    report["firstBuilding"] = first < 0.0 ? nlohmann::ordered_json() : nlohmann::ordered_json(Rounded(first));
    report["builtAt"] = built;
    nlohmann::ordered_json opened = nlohmann::ordered_json::object();
    for (const auto& [zone, at] : opened_)
        if (at >= 0.0) opened[std::to_string(zone)] = Rounded(at);
    report["openedAt"] = opened;
    nlohmann::ordered_json obtained = nlohmann::ordered_json::object();
    nlohmann::ordered_json perMinute = nlohmann::ordered_json::object();
    for (const auto& [type, count] : obtained_) {
        if (count <= 0) continue;
        obtained[std::string(ToString(type))] = count;
        // 30 units in 90 seconds are 1.5 minutes' worth, so 20 a minute.
        perMinute[std::string(ToString(type))] = Rounded(count / minutes);
    }
    report["obtained"] = obtained;
    report["perMinute"] = perMinute;
    nlohmann::ordered_json whileGathering = nlohmann::ordered_json::object();
    for (const auto& [type, entry] : gathering_)
        if (entry.second > 0.0)
            whileGathering[std::string(ToString(type))] = Rounded(entry.first / entry.second);
    report["perSecondWhileGathering"] = whileGathering;
    double regrowth = 0.0;
    nlohmann::ordered_json regrowthOf = nlohmann::ordered_json::object();
    for (const auto& [type, seconds] : regrowthWaiting_) {
        regrowth += seconds;
        regrowthOf[std::string(ToString(type))] = Rounded(seconds);
    }
    // The sum is rounded once, from the exact seconds, so it can differ from its listed parts: two
    // waits of 0.04 show as 0.0 each but 0.1 together.
    report["waitingForRegrowth"] = Rounded(regrowth);
    report["waitingForRegrowthOf"] = regrowthOf;
    report["waitingForWorkbenches"] = Rounded(productWaiting_);
    report["waitCommands"] = Rounded(waiting_);
    return report;
}

}  // namespace eh
