#pragma once

#include <string>

namespace eh {

// The tutorial level announced last, kept until the next one starts: it is finished then.
// `necessarily` is its target's flag; only a necessary target's level is started.
struct PreLevelStart {
    static inline bool IsBusy = false;
    static inline std::string Name;
    static inline int StartTime = 0;  // whole seconds of game time
    static inline bool Necessarily = false;

    static void Set(const std::string& name, int startTime, bool necessarily) {
        IsBusy = true;
        Name = name;
        StartTime = startTime;
        Necessarily = necessarily;
    }
    static void Reset() {
        IsBusy = false;
        Name.clear();
        StartTime = 0;
        Necessarily = false;
    }
};

}  // namespace eh
