/*
 * Holds two small saved records: progress per tutorial task and advertising counters. Their Fields
 * templates hand each member with its saved name to whatever visitor is passed in.
 */
#pragma once

#include <string_view>

#include "game/core/Enums.h"

namespace eh {

// Progress counted toward one tutorial task.
struct PlayerTutorialTask {
    static constexpr std::string_view JsonKeyField = "TutorialTaskType";
    eh::TutorialTaskType TutorialTaskType = eh::TutorialTaskType::None;
    int CompletedValue = 0;

    template <class F>
    void Fields(F& f) {
        f("TutorialTaskType", TutorialTaskType);
        f("CompletedValue", CompletedValue);
    }
};

// Advertising counters.
struct PlayerADS {
    int WatchedInterstitialCount = 0;
    bool IsBuyADSOffer = false;

    template <class F>
    void Fields(F& f) {
        f("WatchedInterstitialCount", WatchedInterstitialCount);
        f("IsBuyADSOffer", IsBuyADSOffer);
    }

    // Adds to the running total instead of replacing it: 4 watched plus 2 gives 6.
    void AddWatchedInterstitial(int count) { WatchedInterstitialCount += count; }
};

}  // namespace eh
