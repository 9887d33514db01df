#include "game/boot/NodeReach.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/runtime/Node.h"
#include "game/buildings/ADRewardResources.h"
#include "game/buildings/Build.h"
#include "game/buildings/DropPointMachine.h"
#include "game/buildings/Fireplace.h"
#include "game/buildings/PickUpResourcesPoint.h"
#include "game/buildings/StatusBarBuild.h"
#include "game/buildings/Workbench.h"
#include "game/contracts/DropRhythm.h"
#include "game/contracts/StatusBar.h"
#include "game/contracts/StatusBarTrigger.h"
#include "game/hero/PlayerController.h"
#include "game/hero/PlayerTrigger.h"
#include "game/hero/WeaponPickUp.h"
#include "game/quests/ArtifactBox.h"
#include "game/quests/KeyBoxUI.h"
#include "game/resources/Mine.h"
#include "game/resources/PickUpObjetct.h"
#include "game/world/Zone.h"

namespace eh {

namespace {

// The hero's volumes that things react to: the contact trigger (mines, pick-ups, drop volumes) and
// the small presence collider at its feet (markers, pick-up points).
struct HeroVolumes {
    float contactRadius = 0.6f;
    float contactHeight = 0.5f;
    float presenceRadius = 0.1f;
};

HeroVolumes VolumesOf(const PlayerController& hero) {
    HeroVolumes v;
    if (hero.playerTrigger && hero.playerTrigger->trigger) {
        v.contactRadius = hero.playerTrigger->trigger->Radius();
        v.contactHeight = hero.playerTrigger->GetNode().LocalPosition().y;
    }
    if (const Node* presence = hero.GetNode().Find("Presence"))
        if (const Collider* c = presence->GetComponent<Collider>()) v.presenceRadius = c->Radius();
    return v;
}

// How far from a point, along the ground, a distance measured in space from a height above the
// ground reaches.
float GroundReach(float distance, float heightDifference) {
    const float squared = distance * distance - heightDifference * heightDifference;
    return squared > 0.0f ? std::sqrt(squared) : 0.0f;
}

float SphereRadius(const Node& node, float fallback) {
    for (const Collider* c : node.GetComponents<Collider>())
        if (c->Shape() == ColliderShape::Sphere) return c->Radius();
    return fallback;
}

// Sphere volumes that report the hero's contact trigger.
float ContactReach(const Node& volume, const HeroVolumes& hero, float radius) {
    return GroundReach(radius + hero.contactRadius, hero.contactHeight - volume.Position().y);
}

NodeReach ZoneReach(const Zone& zone, const HeroVolumes& hero) {
    NodeReach r{zone.DropPointPosition(), 0.0f, "drop point of " + zone.GetNode().name};
    r.distance = GroundReach(DropRhythmSettings::Price().payDistance, r.point.y);
    if (zone.dropTrigger)
        r.distance =
            std::min(r.distance, ContactReach(*zone.dropTrigger, hero, SphereRadius(*zone.dropTrigger, 0)));
    return r;
}

NodeReach MarkerReach(const Build& build, const HeroVolumes& hero) {
    const StatusBarTrigger* marker = build.StatusBarBuild ? build.StatusBarBuild->StatusBarTrigger : nullptr;
    if (!marker) return {build.GetNode().Position(), 0.5f, "building " + build.GetNode().name};
    // Stepping on reports the presence collider; staying is measured by distance.
    const float enter = marker->sphereRadius + hero.presenceRadius;
    const float stay = (marker->sphereRadius - 0.4f) * 2.0f;
    return {marker->GetNode().Position(), std::min(enter, stay), "marker of " + build.GetNode().name};
}

NodeReach FeedReach(const DropPointMachine& machine, const HeroVolumes& hero) {
    const Node* at = machine.transformCalculationDrop ? machine.transformCalculationDrop : &machine.GetNode();
    NodeReach r{at->Position(), GroundReach(DropRhythmSettings::Workbench().payDistance, at->Position().y),
                "drop point of a workbench"};
    if (const Collider* box = machine.tirggerCollider)
        r.distance = std::min(r.distance, std::min(box->Size().x, box->Size().z) * 0.5f + hero.contactRadius);
    return r;
}

NodeReach OutputReach(const Workbench& workbench) {
    const Node* at = workbench.PointCraftedResource ? workbench.PointCraftedResource : &workbench.GetNode();
    return {at->Position(), GroundReach(workbench.collectDistance, at->Position().y),
            "output of a workbench"};
}

NodeReach MineReach(const Mine& mine, const HeroVolumes& hero) {
    const Node& node = mine.GetNode();
    const float radius = mine.mineCollider ? mine.mineCollider->Radius() : SphereRadius(node, 0.7f);
    return {node.Position(), ContactReach(node, hero, radius), "mine " + node.name};
}

}  // namespace

float NodeReach::DistanceFrom(const glm::vec3& hero) const {
    return glm::length(glm::vec2(hero.x - point.x, hero.z - point.z));
}

NodeReach ReachOf(const Node& node, const PlayerController& controller) {
    const HeroVolumes hero = VolumesOf(controller);
    if (const auto* zone = node.GetComponent<Zone>()) return ZoneReach(*zone, hero);
    if (const auto* build = node.GetComponent<Build>()) return MarkerReach(*build, hero);
    if (const auto* machine = node.GetComponent<DropPointMachine>()) return FeedReach(*machine, hero);
    if (const auto* workbench = node.GetComponent<Workbench>()) return OutputReach(*workbench);
    // A fire heals whoever stands in its circle (the hero's middle inside it, whatever its body).
    if (node.GetComponent<Fireplace>())
        return {node.Position(), SphereRadius(node, 2.4f), "heal circle " + node.name};
    if (const auto* mine = node.GetComponent<Mine>()) return MineReach(*mine, hero);
    if (const auto* pickUp = node.GetComponent<PickUpObjetct>()) {
        const float radius = pickUp->Trigger ? pickUp->Trigger->Radius() : SphereRadius(node, 0.5f);
        return {node.Position(), ContactReach(node, hero, radius), "pick-up " + node.name};
    }
    // A reward pile's sign pops up for the hero beside the pile.
    if (const auto* pile = node.GetComponent<ADRewardResources>(); pile && pile->statusBarTrigger)
        return {node.Position(), pile->statusBarTrigger->sphereRadius + 0.2f, "reward pile " + node.name};
    // The hero's body takes a weapon from its stand.
    if (node.GetComponent<WeaponPickUp>())
        return {node.Position(), SphereRadius(node, 1.0f) + 0.2f, "weapon " + node.name};
    if (node.GetComponent<PickUpResourcesPoint>())
        return {node.Position(), SphereRadius(node, 1.0f) + hero.presenceRadius,
                "pick-up point " + node.name};
    // A box takes notice of the hero in the presence area of its panel.
    if (const auto* box = node.GetComponent<ArtifactBox>();
        box && box->keyBoxUI && box->keyBoxUI->statusBarTrigger) {
        const StatusBarTrigger& area = *box->keyBoxUI->statusBarTrigger;
        return {area.GetNode().Position(), area.sphereRadius + hero.presenceRadius, "box " + node.name};
    }
    // A fire heals whoever stands in its circle.
    if (node.GetComponent<Fireplace>())
        return {node.Position(), ContactReach(node, hero, SphereRadius(node, 2.4f)),
                "heal circle " + node.name};
    // A part of a building or of a zone's price panel stands for the whole.
    if (const auto* build = node.GetComponentInParent<Build>()) return MarkerReach(*build, hero);
    if (const auto* zone = node.GetComponentInParent<Zone>()) {
        const Node* panel = zone->statusBar ? &zone->statusBar->GetNode() : nullptr;
        if (&node == zone->dropTrigger || (panel && (&node == panel || node.IsChildOf(panel))))
            return ZoneReach(*zone, hero);
    }
    return {node.Position(), 0.5f, "node " + node.name};
}

}  // namespace eh
