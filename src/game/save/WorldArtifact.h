#pragma once

#include <string_view>
#include <vector>

#include "engine/runtime/Event.h"

namespace eh {

struct PlayerArtifactBox {
    static constexpr std::string_view JsonKeyField = "BoxIndex";
    int BoxIndex = 0;
    bool IsLocked = true;
    bool CanOpen = false;

    template <class F>
    void Fields(F& f) {
        f("BoxIndex", BoxIndex);
        f("IsLocked", IsLocked);
        f("CanOpen", CanOpen);
    }
};

// Artifact boxes of one world and whether their tutorial has been completed.
class WorldArtifact {
public:
    bool completedTutorial = false;
    std::vector<PlayerArtifactBox> playerKeyBoxes;

    template <class F>
    void Fields(F& f) {
        f("completedTutorial", completedTutorial);
        f("playerKeyBoxes", playerKeyBoxes);
    }

    // The artifact boxes' tutorial switch (payload: whether the box tutorial is on). The box code
    // refers to this event under its own name.
    static inline Event<bool> SwitchTutorialAction;

    // Creates a locked, not openable record when the box has none.
    PlayerArtifactBox& GetBoxArtifactData(int boxIndex);
    void UpdateBoxArtifactData(int boxIndex, bool isLocked, bool canOpen);
    bool CompletedTutorial() const { return completedTutorial; }
    void ChangeStateTutorial(bool completed);
    // Removes the box records; the tutorial flag stays.
    void Clear() { playerKeyBoxes.clear(); }
};

}  // namespace eh
