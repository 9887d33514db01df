#pragma once

#include <cstddef>
#include <string>

#include "engine/runtime/Component.h"
#include "game/core/Enums.h"

namespace eh {

class DependencyContainer;
class PlayerStorage;
class Scene;

// What a long run holds on to, sampled at each daybreak for the soak: the process's resident memory,
// the scene's nodes, the monster pool and the flying-resource pool. Writes one log line a day:
//   "soak: day 3: rss 81234 KB, nodes 5120, monster pool 40, resource movers 96"
class SoakSampler : public Component {
public:
    DependencyContainer* dependencyContainerSO = nullptr;
    PlayerStorage* playerStorageSO = nullptr;

    // Samples when the clock has just switched from Night to Day.
    void Update() override;
    std::string Sample() const;

    static std::size_t ResidentKilobytes();

private:
    eh::TimeOfDay phase_ = eh::TimeOfDay::Day;
};

}  // namespace eh
