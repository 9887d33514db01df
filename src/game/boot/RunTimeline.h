#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/runtime/Component.h"
#include "game/core/Enums.h"

namespace eh {

class DependencyContainer;
class PlayerStorage;

// The timeline of a played run, for plotting: one JSON line per event worth marking (the first
// building, each building level, each zone and bridge opened, the tutorial completed, each night's
// start and end) and one line per day at daybreak with the state of the camp (backpack and storage
// totals, coins, building levels, zones open, the hero's health and deaths, monsters sent, killed and
// still out, wall sections broken and mended, stock stolen, what survivors mined and brought home).
// Every line carries "t", the seconds of play since the run started, and "event".
class RunTimeline : public Component {
public:
    DependencyContainer* dependencyContainerSO = nullptr;
    PlayerStorage* playerStorageSO = nullptr;
    // Receives each line as it is written (without its newline).
    std::function<void(const std::string&)> write;

    void Update() override;
    // The day line of the moment, with "event": "end"; written once when the run ends.
    void Finish();

private:
    void Begin();
    void WatchBuildings(double t);
    void WatchZones(double t);
    void WatchClock(double t);
    nlohmann::ordered_json DayLine(double t, const char* event) const;
    void Emit(nlohmann::ordered_json line);

    bool started_ = false;
    bool finished_ = false;
    double startTime_ = 0.0;
    std::map<BuildType, int> levels_;
    std::set<int> zones_;
    bool anyBuilding_ = false;
    bool tutorialComplete_ = false;
    TimeOfDay phase_ = TimeOfDay::Day;
    int nightKilledAtStart_ = 0;
};

}  // namespace eh
