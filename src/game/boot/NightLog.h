#pragma once

#include <vector>

#include <nlohmann/json.hpp>

#include "game/core/Enums.h"

namespace eh {

// Running totals a played run keeps about fighting, read once a frame.
struct FightCounters {
    int heroHealth = 0;
    int heroKills = 0;
    int bitesTaken = 0;
    int heroDeaths = 0;
    int monstersKilled = 0;
    int monstersAlive = 0;
    int stolen = 0;                  // units of every resource together
    int wallBreaks = 0;              // sections broken, counting each break
    int campEntries = 0;             // monsters that crossed into the camp
    int campEntriesWhileIntact = 0;  // of those, the ones that came in while no section was broken
};

// What each night of a played run looked like: how many monsters were out at most, how many died,
// how the hero fared and what was stolen. A night still running when the report is written is
// listed with "running": true.
class NightLog {
public:
    void Update(double now, TimeOfDay phase, int day, const FightCounters& counters);
    nlohmann::ordered_json Report(double now, const FightCounters& counters) const;

private:
    struct Night {
        int day = 0;
        double start = 0.0;
        FightCounters atStart;
        int mostAlive = 0;
        int lowestHealth = 0;
    };
    static nlohmann::ordered_json Entry(const Night& night, double end, const FightCounters& atEnd);

    bool inNight_ = false;
    Night current_;
    std::vector<nlohmann::ordered_json> nights_;
};

}  // namespace eh
