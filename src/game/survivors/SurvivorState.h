#pragma once

namespace eh {

// What a survivor is busy with; the numbers are part of the game's data.
enum class SurvivorState : int { Mine = 0, Fireplace = 1, UnLoading = 2 };

inline const char* ToString(SurvivorState state) {
    switch (state) {
        case SurvivorState::Mine:
            return "Mine";
        case SurvivorState::Fireplace:
            return "Fireplace";
        case SurvivorState::UnLoading:
            return "UnLoading";
    }
    return "Mine";
}

}  // namespace eh
