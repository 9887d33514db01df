#pragma once

// The floating numbers and texts that buildings and walls raise, in one place so that every
// caller shows them the same way: where, in which colour, with which icon.

#include <glm/glm.hpp>

#include "game/core/Enums.h"

namespace eh {

class ResourcesStorage;

struct HitPointCalls {
    static constexpr glm::vec4 kRobbedColor{0.95f, 0.2f, 0.15f, 1.0f};
    static constexpr glm::vec4 kRepairedAtDaybreakColor{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr glm::vec4 kRepairedByHandColor{0.3f, 0.9f, 0.35f, 1.0f};

    // A storage robbed of `count` of a resource: -count in red 1.5 units above it, with the
    // resource's icon. Nothing for a count of 0 or less.
    static void ShowRobbed(const glm::vec3& storagePosition, ResourceType type, int count,
                           const ResourcesStorage* catalogue);
    // "Repaired" 2 units above a fence section: white when the night's end mends it, green when
    // the hero pays for it at a repair point.
    static void ShowRepaired(const glm::vec3& sectionPosition, bool atDaybreak);
};

}  // namespace eh
