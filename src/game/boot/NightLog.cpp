/*
 * Turns running fight totals into one entry per night. Update watches for the change into and out
 * of night: the first keeps a copy of the totals, the second stores the differences since then as
 * a finished entry. It has to be called regularly, as the peaks are taken from the values it is
 * handed.
 */
#include "game/boot/NightLog.h"

#include <algorithm>

namespace eh {

void NightLog::Update(double now, TimeOfDay phase, int day, const FightCounters& counters) {
    const bool night = phase == TimeOfDay::Night;
    if (night && !inNight_) {
        // Both extremes start from the current values; a lowest health starting at zero could
        // never rise to the real minimum.
        current_ = Night{day, now, counters, counters.monstersAlive, counters.heroHealth};
    } else if (!night && inNight_) {
        nights_.push_back(Entry(current_, now, counters));
    }
    inNight_ = night;
    if (!night) return;
    current_.mostAlive = std::max(current_.mostAlive, counters.monstersAlive);
    current_.lowestHealth = std::min(current_.lowestHealth, counters.heroHealth);
}

nlohmann::ordered_json NightLog::Report(double now, const FightCounters& counters) const {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const auto& night : nights_)
        list.push_back(night);
    if (inNight_) {
        // Built from a copy and not stored, so a report can be asked for repeatedly while the
        // night goes on.
        auto running = Entry(current_, now, counters);
        running["running"] = true;
        list.push_back(running);
    }
    return list;
}

nlohmann::ordered_json NightLog::Entry(const Night& night, double end, const FightCounters& atEnd) {
    // Totals count from the run's start, so 12 kills at dusk and 19 at the end give 7 for the
    // night.
    const FightCounters& a = night.atStart;
    return {{"day", night.day},
            {"seconds", end - night.start},
            {"mostAlive", night.mostAlive},
            {"killed", atEnd.monstersKilled - a.monstersKilled},
            {"heroKills", atEnd.heroKills - a.heroKills},
            {"bitesTaken", atEnd.bitesTaken - a.bitesTaken},
            {"heroDeaths", atEnd.heroDeaths - a.heroDeaths},
            {"lowestHealth", night.lowestHealth},
            {"stolen", atEnd.stolen - a.stolen},
            {"wallBreaks", atEnd.wallBreaks - a.wallBreaks},
            {"campEntries", atEnd.campEntries - a.campEntries},
            {"campEntriesWhileIntact", atEnd.campEntriesWhileIntact - a.campEntriesWhileIntact}};
}

}  // namespace eh
