#pragma once

#include <map>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/core/Enums.h"

namespace eh {

class PlayerData;

// What a played run shows about pacing: when each building first stood and each zone opened (in
// seconds of play), what the backpack gained of each resource and how fast, and how long the player
// stood waiting. Fed once a frame from the player record.
class PacingLog {
public:
    void Begin(double now, PlayerData& record);
    void Update(double now, PlayerData& record);
    void AddWaiting(double seconds) { waiting_ += seconds; }
    void AddRegrowthWaiting(eh::ResourceType type, double seconds) { regrowthWaiting_[type] += seconds; }
    void AddProductWaiting(double seconds) { productWaiting_ += seconds; }
    // Units gathered of a resource while mining it for that long.
    void AddGathering(eh::ResourceType type, int units, double seconds);

    nlohmann::ordered_json Report(double now) const;

private:
    void NoteBuildings(double at, PlayerData& record);
    void NoteZones(double at, PlayerData& record);
    void NoteBackpack(PlayerData& record);

    double start_ = 0.0;
    std::vector<std::pair<BuildType, double>> built_;
    std::vector<std::pair<int, double>> opened_;
    std::map<ResourceType, int> carried_;
    std::map<ResourceType, int> obtained_;
    double waiting_ = 0.0;
    std::map<ResourceType, double> regrowthWaiting_;
    double productWaiting_ = 0.0;
    std::map<ResourceType, std::pair<int, double>> gathering_;
};

}  // namespace eh
