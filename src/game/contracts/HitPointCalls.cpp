/*
 * Gives robbery and repair messages their fixed height, colour and icon, then raises them through
 * the hit point events for whoever is subscribed to draw.
 */
#include "game/contracts/HitPointCalls.h"

#include "game/config/ResourcesStorage.h"
#include "game/core/HitPointControllerEvents.h"

namespace eh {

void HitPointCalls::ShowRobbed(const glm::vec3& storagePosition, ResourceType type, int count,
                               const ResourcesStorage* catalogue) {
    if (count <= 0) return;
    std::string icon;
    // Without a catalogue or a matching entry the icon stays empty, but the number is still
    // raised.
    if (catalogue)
        if (const Resource* resource = catalogue->Resources.GetResource(type)) icon = resource->Icon;
    // The count is positive here, so negating it shows a loss: 3 robbed units appear as -3.
    HitPointControllerEvents::PlayHitPointAction.Raise(storagePosition + glm::vec3(0.0f, 1.5f, 0.0f), -count,
                                                       kRobbedColor, icon);
}

void HitPointCalls::ShowRepaired(const glm::vec3& sectionPosition, bool atDaybreak) {
    HitPointControllerEvents::PlayHitPointStringAction.Raise(
        sectionPosition + glm::vec3(0.0f, 2.0f, 0.0f), "Repaired",
        atDaybreak ? kRepairedAtDaybreakColor : kRepairedByHandColor, "");
}

}  // namespace eh
