#pragma once

#include <string>

namespace eh {

class TutorialTarget;

// The analytics level the tutorial arrow has opened and the next level start will close.
struct PreLevelStart {
    static inline bool IsBusy = false;
    static inline std::string Name;
    static inline int StartTime = 0;  // whole seconds since start
    static inline TutorialTarget* Target = nullptr;

    static void Set(const std::string& name, int startTime, TutorialTarget* target) {
        IsBusy = true;
        Name = name;
        StartTime = startTime;
        Target = target;
    }
    static void Reset() { IsBusy = false; }
};

}  // namespace eh
