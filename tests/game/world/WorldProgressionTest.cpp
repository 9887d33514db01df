/*
 * Plays whole worlds by itself to prove that their authored data can be finished. WorldProgression
 * repeats a round of checking the layout, collecting what can be gathered and paying for one
 * thing, until nothing more can be paid. A flood of the walkable ground from the spawn point
 * answers what the hero can reach, and is redone after a payment that may have opened a way.
 * Faults are gathered as lines of text and the play goes on, so one run can report many of them.
 * The tests enter a world, let it play and expect no lines.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/physics/CharacterMover.h"
#include "engine/runtime/Node.h"
#include "game/boot/NodeReach.h"
#include "game/buildings/Build.h"
#include "game/buildings/DropPointMachine.h"
#include "game/buildings/PickUpResourcesPoint.h"
#include "game/buildings/StatusBarBuild.h"
#include "game/buildings/Workbench.h"
#include "game/buildings/WorkbenchBuild.h"
#include "game/config/ResourcesStorage.h"
#include "game/contracts/NeedBuild.h"
#include "game/contracts/StatusBarTrigger.h"
#include "game/core/SharedAssets.h"
#include "game/quests/ArtifactBox.h"
#include "game/quests/KeyBoxUI.h"
#include "game/quests/KeyBoxUIButton.h"
#include "game/resources/Mine.h"
#include "game/resources/PickUpResource.h"
#include "game/save/PlayerStorage.h"
#include "game/support/PlayedGame.h"
#include "game/ui/WidgetTaps.h"
#include "game/world/HeroReachProbe.h"
#include "game/world/LocationZones.h"
#include "game/world/Zone.h"

namespace eh::test {
namespace {

// Only x and z are given, as places are compared on the ground and height would add nothing to
// find them by.
std::string Where(const glm::vec3& p) {
    char text[48];
    std::snprintf(text, sizeof text, "(%.2f, %.2f)", p.x, p.z);
    return text;
}

std::string Number(float value) {
    char text[24];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

// Plays a world from a new game the way a thorough player would, checking the authored data at
// every step: whatever is offered (a zone's price, a building's marker, a workbench's input and
// output, a mine, a pick-up) must be reachable by the hero's mover from the zones open at that
// time, and what is paid for must be obtainable from what is open and built. It pays every zone
// and every building level that it can, for real (the hero stands where the game takes the
// payment, the backpack holds exactly the price), round after round until nothing more opens.
class WorldProgression {
public:
    // The game and the location are kept as references, and the probe is set up with the hero's
    // own node and mover, so its answers fit the character that is really played.
    WorldProgression(PlayedGame& game, LocationZones& location)
        : game_(game),
          location_(location),
          probe_(game.Hero().GetNode(), *game.Hero().GetNode().GetComponent<CharacterMover>()) {}

    // Each line starts with the location's name and is held once, in the order in which the faults
    // were found.
    std::vector<std::string> problems;

    // Resources brought along from another world (the backpack travels through the portals).
    void Carry(const std::set<ResourceType>& resources) {
        obtainable_.insert(resources.begin(), resources.end());
    }
    const std::set<ResourceType>& Obtainable() const { return obtainable_; }

    void Play() {
        // A round pays for at most one thing, so 400 is also the limit on payments. It only stops
        // a world that would go on taking payment without end; normally the break ends the loop.
        // The checks come before the payment so that each state of the world is looked at before
        // it changes.
        for (int round = 0; round < 400; ++round) {
            CheckPickUpsOpenWithTheirZones();
            CheckPaymentVolumesApart();
            CollectObtainable();
            if (!PayWhatIsOffered()) break;
        }
        // Comes after the last round, when what is still locked or unfinished can no longer be
        // helped by another payment.
        ReportWhatNeverOpened();
    }

    bool Open(int zoneIndex) const {
        // An index that the location does not know counts as not open.
        const Zone* zone = location_.GetLocationZone(zoneIndex);
        return zone && !zone->IsLocked;
    }
    int Level(BuildType type) const {
        // The first building of the type decides; with none of that type the level is 0, the same
        // as for one not yet built.
        for (const Build* build : Builds())
            if (build->BuildType == type) return build->BuildLevel;
        return 0;
    }

private:
    glm::vec3 Spawn() const {
        // A location without a spawn point is explored from the origin.
        return location_.PlayerSpawnPoint ? location_.PlayerSpawnPoint->Position() : glm::vec3(0.0f);
    }
    std::string Name() const { return location_.GetNode().name; }
    void Problem(const std::string& text) {
        const std::string line = Name() + ": " + text;
        // The rounds repeat the same checks, so a lasting fault comes up again and again with the
        // same text and is kept once.
        if (std::find(problems.begin(), problems.end(), line) == problems.end()) problems.push_back(line);
    }
    // Gathered anew on each call, with the inactive ones included, so callers that need a building
    // in play test ActiveInHierarchy or its marker themselves.
    std::vector<Build*> Builds() const { return location_.GetNode().GetComponentsInChildren<Build>(true); }

    // ------------------------------------------------------------ reach

    // Where the hero stands for the thing, or none (and a problem) when it cannot get there.
    void EnsureGroundKnown() {
        // The flood is put off until a question really needs it, so several changes in a row cost
        // one flood. changed_ starts out true, which makes the first question trigger it.
        if (!changed_) return;
        probe_.FloodFrom(Spawn());
        changed_ = false;
    }

    // Opening a zone only takes walls away, and buildings do not stand in the hero's way: what was
    // reached once stays reachable.
    std::optional<glm::vec3> Reach(const Node& node, const std::string& when) {
        const NodeReach reach = ReachOf(node, game_.Hero());
        // The key joins the node with its point in tenths of a unit: (1.23, 4.56) becomes (12,
        // 46). Tiny shifts of the point find the old answer again, while a thing whose point has
        // clearly moved is examined anew.
        const auto key =
            std::make_pair(&node, glm::ivec2(glm::round(glm::vec2(reach.point.x, reach.point.z) * 10.0f)));
        // Only successes are stored. A failure is tried again the next time, since a zone opened
        // meanwhile may have cleared the way, but the problem noted at the first failure stays.
        if (const auto known = reached_.find(key); known != reached_.end()) return known->second;
        EnsureGroundKnown();
        const HeroReachProbe::Approach approach = probe_.ClosestApproach(reach);
        // The hero has to come closer than the reach, not just up to it: with a reach of 1.5 an
        // approach of 1.49 will do and one of 1.50 will not. The standing place is kept because
        // the payment later puts the hero exactly there.
        if (approach.distance < reach.distance) return reached_[key] = approach.standing;
        Problem("the " + reach.what + " at " + Where(reach.point) + " cannot be reached " + when +
                ": the hero gets no closer than " + Number(approach.distance) + ", its reach is " +
                Number(reach.distance));
        return std::nullopt;
    }

    static bool Offered(const Build& build) {
        // A building without a status bar, or whose bar has no trigger, is not offered at all.
        const StatusBarTrigger* marker =
            build.StatusBarBuild ? build.StatusBarBuild->StatusBarTrigger : nullptr;
        return marker && marker->GetNode().ActiveInHierarchy();
    }
    // The lock is tested as well as the panel, so an open zone does not count as offered even if
    // its panel is still visible.
    static bool Offered(const Zone& zone) { return zone.IsLocked && zone.PanelVisible(); }

    // ------------------------------------------------------------ content checks

    void CheckPickUpsOpenWithTheirZones() {
        for (const PickUpResource* pickUp :
             location_.GetNode().GetComponentsInChildren<PickUpResource>(true)) {
            if (pickUp->GetNode().GetComponentInParent<Build>()) continue;  // a storage slot
            const Zone* zone = pickUp->GetNode().GetComponentInParent<Zone>();
            if (!zone) {
                // The search for a zone goes up through the parents, so what counts is where the
                // pick-up hangs in the node tree and not its position on the map.
                Problem("the pick-up " + pickUp->GetNode().name + " lies in no zone");
            } else if (pickUp->GetNode().ActiveInHierarchy() && zone->IsLocked) {
                Problem("the pick-up " + pickUp->GetNode().name + " lies in the locked " +
                        zone->GetNode().name);
            }
        }
    }

    // Standing where one thing takes payment must never pay another thing at the same time, nor
    // stepping onto a storage's pick-up point; and there must be a place to mine every mine and to
    // empty every workbench without paying for something.
    void CheckPaymentVolumesApart() {
        const std::vector<NodeReach> paying = PaymentVolumes();
        // Starting b at a + 1 compares each pair once and nothing with itself: three volumes give
        // 0-1, 0-2 and 1-2.
        for (std::size_t a = 0; a < paying.size(); ++a)
            for (std::size_t b = a + 1; b < paying.size(); ++b)
                CheckApart(paying[a], paying[b], "take payment from one place");
        for (const PickUpResourcesPoint* point :
             location_.GetNode().GetComponentsInChildren<PickUpResourcesPoint>()) {
            const Build* storage = point->GetNode().GetComponentInParent<Build>();
            // A storage that is not built yet has nothing to hand out, so its point cannot clash
            // with a payment.
            if (!storage || storage->BuildLevel <= 0) continue;
            const NodeReach taking = ReachOf(point->GetNode(), game_.Hero());
            for (const NodeReach& volume : paying)
                CheckApart(taking, volume, "overlap: taking there pays");
        }
        for (const Mine* mine : location_.GetNode().GetComponentsInChildren<Mine>())
            CheckFreeStandingPlace(ReachOf(mine->GetNode(), game_.Hero()), paying);
        for (const Build* build : Builds())
            if (const auto* host = dynamic_cast<const WorkbenchBuild*>(build);
                host && host->workbench && build->BuildLevel > 0 && build->GetNode().ActiveInHierarchy())
                CheckFreeStandingPlace(ReachOf(host->workbench->GetNode(), game_.Hero()), paying);
    }

    // Lists what would take something from the backpack right now: offered zones, offered
    // buildings and the feeding points of built workbenches. A workbench that is built and offers
    // its next level adds two volumes, which must then be apart from each other too.
    std::vector<NodeReach> PaymentVolumes() const {
        std::vector<NodeReach> volumes;
        for (const Zone* zone : location_.zones)
            if (Offered(*zone)) volumes.push_back(ReachOf(zone->GetNode(), game_.Hero()));
        for (const Build* build : Builds()) {
            if (Offered(*build)) volumes.push_back(ReachOf(build->GetNode(), game_.Hero()));
            if (dynamic_cast<const WorkbenchBuild*>(build) && build->BuildLevel > 0)
                if (const auto* feed = build->GetNode().GetComponentInChildren<DropPointMachine>())
                    volumes.push_back(ReachOf(feed->GetNode(), game_.Hero()));
        }
        return volumes;
    }

    void CheckApart(const NodeReach& a, const NodeReach& b, const std::string& fault) {
        const float apart = a.DistanceFrom(b.point);
        // Two circles overlap when their centres are closer than both reaches together: reaches of
        // 1.0 and 1.5 clash at 2.4 apart, while at 2.5 they merely touch and pass.
        if (apart < a.distance + b.distance)
            Problem("the " + a.what + " at " + Where(a.point) + " and the " + b.what + " at " +
                    Where(b.point) + " " + fault + " (" + Number(apart) + " apart)");
    }

    void CheckFreeStandingPlace(const NodeReach& target, const std::vector<NodeReach>& paying) {
        EnsureGroundKnown();
        // Tries 48 places, 16 directions on each of three rings at 0.45, 0.65 and 0.85 of the
        // reach. For a reach of 2.0 the radii are 0.9, 1.3 and 1.7, so each place is still near
        // enough to use the thing. One walkable place outside all paying volumes settles it.
        for (int ring = 1; ring <= 3; ++ring)
            for (int i = 0; i < 16; ++i) {
                const float angle = 6.2831853f * static_cast<float>(i) / 16.0f;
                const float radius = target.distance * (0.25f + 0.2f * static_cast<float>(ring));
                const glm::vec3 place =
                    target.point + radius * glm::vec3(std::cos(angle), 0.0f, std::sin(angle));
                // Walkable asks the flooded ground, which is why EnsureGroundKnown has to run
                // before the loops.
                if (!probe_.Walkable(place)) continue;
                if (std::none_of(paying.begin(), paying.end(),
                                 [&](const NodeReach& volume) { return volume.Contains(place); }))
                    return;
            }
        Problem("the " + target.what + " at " + Where(target.point) +
                " cannot be used without paying for something");
    }

    // ------------------------------------------------------------ what the hero can gather

    void CollectObtainable() {
        // Takes in the mines that are not active yet as well. Otherwise a resource whose mine is
        // still hidden would be taken for a monster's drop further down and be counted as
        // obtainable too early.
        std::set<ResourceType> mined;
        for (const Mine* mine : location_.GetNode().GetComponentsInChildren<Mine>(true)) {
            mined.insert(mine->ResourceType);
            if (!mine->GetNode().ActiveInHierarchy()) continue;
            if (Reach(mine->GetNode(), "where it grows")) obtainable_.insert(mine->ResourceType);
        }
        for (const PickUpResource* pickUp : location_.GetNode().GetComponentsInChildren<PickUpResource>()) {
            // What lies in a storage slot belongs to that building and is no free find.
            if (pickUp->GetNode().GetComponentInParent<Build>()) continue;
            if (Reach(pickUp->GetNode(), "where it lies")) obtainable_.insert(pickUp->ResourceType);
        }
        for (const Build* build : Builds()) {
            const auto* host = dynamic_cast<const WorkbenchBuild*>(build);
            if (!host || !host->workbench || build->BuildLevel <= 0 || !build->GetNode().ActiveInHierarchy())
                continue;
            const auto* feed = build->GetNode().GetComponentInChildren<DropPointMachine>();
            const bool fed = feed && Reach(feed->GetNode(), "to feed it");
            // Asked separately from the feeding point and not joined with &&, so a bench that can
            // be neither fed nor emptied reports both faults.
            const bool emptied = Reach(host->workbench->GetNode(), "to take its products").has_value();
            // A product counts only when the input can be had as well; a bench that can be reached
            // but gets no material yields nothing.
            if (fed && emptied && obtainable_.count(host->workbench->NeededMaterial()))
                obtainable_.insert(host->workbench->BuildResource);
        }
        // What no mine yields comes from the monsters of the zone variants the catalogue names for it.
        const std::vector<ZoneVariant> open = location_.GetUnlockedZonesVariants();
        for (const Resource& resource : game_.app->Assets().resourcesStorage->Resources.ResourcesList()) {
            // A resource with a mine has to come from that mine, even if the catalogue also names
            // zone variants for it.
            if (mined.count(resource.ResourceType)) continue;
            for (ZoneVariant variant : resource.ZoneVariants)
                if (std::find(open.begin(), open.end(), variant) != open.end())
                    obtainable_.insert(resource.ResourceType);
        }
    }

    template <class Items>
    bool Obtainable(const Items& price) const {
        // An empty price counts as obtainable, and so does a line with a count of 0 or less.
        // Amounts play no part: a resource that can be gathered at all is taken to be available in
        // any quantity, and Fill then provides it.
        return std::all_of(price.begin(), price.end(), [this](const auto& item) {
            return item.Count <= 0 || obtainable_.count(item.ResourceType);
        });
    }

    // ------------------------------------------------------------ paying

    // Pays the first offered thing that can be paid; a new round then looks at the world again.
    bool PayWhatIsOffered() {
        for (Zone* zone : location_.zones) {
            if (!Offered(*zone)) continue;
            // Asked before the price is looked at, so that an offered zone out of reach is
            // reported even while it could not be paid for.
            const auto standing = Reach(zone->GetNode(), "while its price is shown");
            if (!standing || !Obtainable(zone->BuildUpgradeResources.inventoryItems)) continue;
            // These two conditions hold a zone back without being faults: it is passed over now
            // and looked at again in the next round.
            if (zone->needBuild && zone->needBuild->IsLocked()) continue;
            if (zone->UnlockedAfterHub && !location_.HeroHubContentUnlocked()) continue;
            // A payment that fails does not end the round; the remaining zones, then the buildings
            // and the boxes get their turn.
            if (PayZone(*zone, *standing)) return true;
        }
        for (Build* build : Builds()) {
            if (!Offered(*build)) continue;
            const auto standing = Reach(build->GetNode(), "while its marker is shown");
            const BuildUpgradeResources price = build->CurrentEntry();
            // An empty entry means there is no further level to pay for.
            if (!standing || Build::IsEmptyEntry(price) || !Obtainable(price.inventoryItems)) continue;
            if (LevelUp(*build, price, *standing)) return true;
        }
        for (ArtifactBox* box : location_.GetNode().GetComponentsInChildren<ArtifactBox>()) {
            // A closed box without a price is passed over, as there is nothing to pay here.
            if (!box->IsClosed || box->BoxUnlockResources.empty()) continue;
            std::vector<InventoryItem> price;
            for (const BoxContent& line : box->BoxUnlockResources)
                price.emplace_back(line.ResourceType, line.Count);
            // Here the price comes before the reach, unlike with zones and buildings, so a box out
            // of reach is reported only once its price can be gathered.
            if (!Obtainable(price)) continue;
            const auto standing = Reach(box->GetNode(), "to open it");
            if (standing && OpenBox(*box, price, *standing)) return true;
        }
        return false;
    }

    // A box that asks for a price opens with it, and the zones behind it with it.
    bool OpenBox(ArtifactBox& box, const std::vector<InventoryItem>& price, const glm::vec3& standing) {
        // The hero is taken to the spawn point before the backpack is filled, so that whatever it
        // stood at last cannot draw on the new price.
        StandAt(Spawn());
        Fill(price);
        StandAt(standing);
        game_.Run(0.5f);
        // The missing panel, the missing button and the refused tap end in the same report, and
        // the && order keeps a null pointer from being followed.
        if (!box.keyBoxUI || !box.keyBoxUI->UIButton || !ClickWidget(box.keyBoxUI->UIButton->GetNode()))
            Problem(box.GetNode().name + " offered no open button to the hero at " + Where(standing));
        // Waits out the opening and half a second more, since the result is read from IsClosed
        // below.
        game_.Run(ArtifactBox::kOpeningSeconds + 0.5f);
        game_.Backpack().Clear();
        changed_ = true;
        return !box.IsClosed;
    }

    template <class Items>
    void Fill(const Items& price) {
        // Cleared first, so that the hero carries the price and no leftovers that could hide a
        // wrong amount.
        game_.Backpack().Clear();
        for (const auto& item : price)
            game_.Backpack().AddResource(item.ResourceType, item.Count);
    }
    void StandAt(const glm::vec3& place) {
        // The hero is set down without walking; that the place can be walked to was settled by
        // Reach. The short run lets the game notice the new position.
        game_.Hero().GetNode().SetPosition(place);
        game_.Run(0.1f);
    }

    bool PayZone(Zone& zone, const glm::vec3& standing) {
        std::vector<InventoryItem> due;
        // What the zone has already collected is taken off: with 10 asked and 4 paid in, 6 go into
        // the backpack.
        for (const auto& entry : zone.BuildUpgradeResources.inventoryItems)
            due.emplace_back(entry.ResourceType, entry.Count - entry.CollectedCountInProcess);
        StandAt(Spawn());
        Fill(due);
        StandAt(standing);
        // Payment takes time, so the zone is watched in steps of 0.1 seconds for up to 20 seconds
        // and the wait ends as soon as it opens.
        for (float t = 0.0f; t < 20.0f && zone.IsLocked; t += 0.1f)
            game_.Run(0.1f);
        game_.Run(0.5f);  // the group opens, the neighbours hear of it
        game_.Backpack().Clear();
        // Set whatever the outcome; when the zone stayed locked this costs no more than a needless
        // flood.
        changed_ = true;
        if (zone.IsLocked)
            Problem(zone.GetNode().name + " took no payment from the hero at " + Where(standing));
        return !zone.IsLocked;
    }

    bool LevelUp(Build& build, const BuildUpgradeResources& price, const glm::vec3& standing) {
        const int before = build.BuildLevel;
        StandAt(Spawn());
        Fill(price.inventoryItems);
        StandAt(standing);
        game_.Run(0.8f);  // standing still opens the panel
        // The panel's button is pressed through the tap handler under the building's node name
        // followed by BuildArea, so renaming the node changes the tap as well.
        game_.app->tapHandler(build.GetNode().name + "BuildArea");
        game_.Run(0.5f);
        game_.Backpack().Clear();
        if (build.BuildLevel == before)
            Problem(build.GetNode().name + " was not built from its marker, standing at " + Where(standing));
        // changed_ is left alone here, unlike after a zone or a box, because a building does not
        // change where the hero can walk.
        return build.BuildLevel > before;
    }

    void ReportWhatNeverOpened() {
        std::string gathered;
        // The list of what could be gathered goes into each line, as a missing resource is a
        // likely reason for a price that was not paid.
        for (ResourceType type : obtainable_)
            gathered += std::string(gathered.empty() ? "" : ", ") + std::string(ToString(type));
        for (const Zone* zone : location_.zones)
            if (zone->IsLocked)
                Problem(zone->GetNode().name + " never opened (obtainable: " + gathered + ")");
        // A building that still has a price for a next level is unfinished. Inactive ones are
        // included, so one that never came into play is reported too.
        for (const Build* build : Builds())
            if (!Build::IsEmptyEntry(build->CurrentEntry()))
                Problem(build->GetNode().name + " stopped at level " + std::to_string(build->BuildLevel) +
                        " (obtainable: " + gathered + ")");
    }

    PlayedGame& game_;
    LocationZones& location_;
    HeroReachProbe probe_;
    // Only ever added to: what could be gathered once stays available for later prices.
    std::set<ResourceType> obtainable_;
    bool changed_ = true;  // a zone opened since the last look at the ground
    // glm vectors have no operator<, so the map needs an order of its own: by node address, then
    // x, then y, where y holds the rounded z of the point.
    struct Before {
        bool operator()(const std::pair<const Node*, glm::ivec2>& a,
                        const std::pair<const Node*, glm::ivec2>& b) const {
            return std::tie(a.first, a.second.x, a.second.y) < std::tie(b.first, b.second.x, b.second.y);
        }
    };
    std::map<std::pair<const Node*, glm::ivec2>, glm::vec3, Before> reached_;
};

std::string Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += "\n  " + line;
    return text;
}

class WorldProgressionTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(game.StartPlay()); }

    LocationZones& Enter(WorldType world) {
        // Loading is skipped when the world is already the current one. The wait is capped at 2000
        // ticks, so a load that does not finish cannot hang the test.
        if (game.app->Registry().CurrencyWorld->WorldType != world) {
            game.app->Storage().LoadWorld(world, nullptr);
            for (int i = 0; i < 2000 && !(game.app->Registry().InGame && game.app->Registry().LocationLoaded);
                 ++i)
                game.Tick();
        }
        game.Run(0.5f);
        // Read after the load, because CurrencyWorld has to be the location that was just entered.
        return *game.app->Registry().CurrencyWorld;
    }

    PlayedGame game;
};

TEST_F(WorldProgressionTest, EverythingInTheBasicWorldCanBeReachedAndPaidFor) {
    WorldProgression play(game, Enter(WorldType::Basic));
    play.Play();
    EXPECT_TRUE(play.problems.empty()) << Lines(play.problems);
    // An empty list of problems would also come from a world that offers nothing, so these lines
    // make sure that the play really got this far.
    EXPECT_GT(play.Level(BuildType::Workbench_Metal), 0);
    EXPECT_GT(play.Level(BuildType::Workbench_Brick), 0);
    EXPECT_TRUE(play.Open(21)) << "the bridge to the second island";
}

TEST_F(WorldProgressionTest, EverythingInTheTutorialWorldCanBeReachedAndPaidFor) {
    WorldProgression home(game, Enter(WorldType::Basic));
    // Played for what it yields: the tutorial world may ask for resources that come from home. Its
    // problems are not looked at here, since the test above covers them.
    home.Play();
    WorldProgression play(game, Enter(WorldType::Tutorial));
    // Has to come before Play, whose first round already weighs prices against the set. Only the
    // set is read from home after the world has changed.
    play.Carry(home.Obtainable());
    play.Play();
    EXPECT_TRUE(play.problems.empty()) << Lines(play.problems);
}

}  // namespace
}  // namespace eh::test
