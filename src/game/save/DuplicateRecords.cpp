/*
 * Folds list records that share a key into the first of them, across the player record.
 * MergeDuplicateRecords starts a walk in Normalising, which goes into a record's own lists before
 * folding the list it sits in. Merging::Fold finds equal keys through the KeyOf overloads and
 * hands each pair to the MergeInto of their type. MergeInto treats nested lists through MergeList,
 * which calls Fold again, so the two recurse down the record. Notes gather in the caller's vector,
 * written by the folds of the walk and not by those inside a merge.
 */
#include "game/save/DuplicateRecords.h"
#include "game/save/PlayerInventory.h"

#include <algorithm>
#include <limits>

#include "game/save/PlayerData.h"

namespace eh {

namespace {

using Notes = std::vector<std::string>;

// ---- Keys, as the lookups of each record compare them

eh::BuildType KeyOf(const WorldBuild& r) {
    // Fold is one template for many record types and picks the key by overload, so a new record
    // type needs a KeyOf here, above Merging, as well as a MergeInto.
    return r.BuildType;
}
int KeyOf(const CollectedResourceBuild& r) {
    return r.BuildLevel;
}
eh::ResourceType KeyOf(const CollectedResource& r) {
    return r.ResourceType;
}
eh::ResourceType KeyOf(const InventoryItem& r) {
    return r.ResourceType;
}
eh::WorkbenchType KeyOf(const PlayerWorkbench& r) {
    return r.WorkbenchType;
}
eh::StorageType KeyOf(const SurvivourStorage& r) {
    return r.StorageType;
}
eh::BuildType KeyOf(const PlayerGate& r) {
    return r.GateType;
}
eh::FenceType KeyOf(const PlayerFence& r) {
    return r.FenceType;
}
eh::TrapType KeyOf(const PlayerTrap& r) {
    return r.TrapType;
}
int KeyOf(const PlayerArtifactBox& r) {
    return r.BoxIndex;
}
int KeyOf(const PlayerZone& r) {
    return r.ZoneIndex;
}
eh::QuestType KeyOf(const WorldQuest& r) {
    return r.QuestType;
}
int KeyOf(const WorldRewardResource& r) {
    return r.ID;
}
int KeyOf(const WorldStand& r) {
    return r.StandIndex;
}
eh::TutorialTaskType KeyOf(const PlayerTutorialTask& r) {
    return r.TutorialTaskType;
}
eh::WorldType KeyOf(const PlayerWorld& r) {
    return r.WorldType;
}

std::string KeyText(int value) {
    return std::to_string(value);
}

template <GameEnum E>
std::string KeyText(E value) {
    // A value outside the enum still gets a usable text, its bare number; a defined one reads like
    // "4 (Fireplace)".
    std::string text = std::to_string(ToInt(value));
    if (IsDefined(value)) text.append(" (").append(ToString(value)).append(")");
    return text;
}

std::string Indexed(const std::string& path, std::size_t index) {
    // The index counts from zero, so the second world is "PlayerWorlds[1]".
    return path + "[" + std::to_string(index) + "]";
}

template <class T>
void Append(std::vector<T>& to, const std::vector<T>& from) {
    to.insert(to.end(), from.begin(), from.end());
}

// ---- Merging a duplicate into the record that is kept: the further progress of the two

// Members of one struct, so that merging a record and folding the lists inside it may call one
// another whatever their order.
struct Merging {
    // The two entries are treated as two readings of the same payments, so the larger wins and
    // they are not added: 30 and 50 give 50, not 80.
    static void MergeInto(CollectedResource& kept, const CollectedResource& other) {
        kept.CollectedCount = std::max(kept.CollectedCount, other.CollectedCount);
    }

    // BuildLevel is the key, so it is already equal in both and needs no merging.
    static void MergeInto(CollectedResourceBuild& kept, const CollectedResourceBuild& other) {
        MergeList(kept.CollectedResources, other.CollectedResources);
    }

    // Levels 2 and 3 give 3. Payments are matched by their own BuildLevel, so amounts paid toward
    // different levels stay apart.
    static void MergeInto(WorldBuild& kept, const WorldBuild& other) {
        kept.BuildLevel = std::max(kept.BuildLevel, other.BuildLevel);
        MergeList(kept.CollectedResourcesLevel, other.CollectedResourcesLevel);
    }

    static void MergeInto(PlayerWorkbench& kept, const PlayerWorkbench& other) {
        kept.CollectedCount = std::max(kept.CollectedCount, other.CollectedCount);
        kept.CraftedCount = std::max(kept.CraftedCount, other.CraftedCount);
    }

    static void MergeInto(SurvivourStorage& kept, const SurvivourStorage& other) {
        MergeList(kept.CollectedResources, other.CollectedResources);
    }

    // Standing beats destroyed: Destructed stays true just when both records have it.
    static void MergeInto(PlayerFence& kept, const PlayerFence& other) {
        kept.Destructed = kept.Destructed && other.Destructed;
        kept.Health = std::max(kept.Health, other.Health);
    }

    static void MergeInto(PlayerGate& kept, const PlayerGate& other) {
        kept.GatesLevel = std::max(kept.GatesLevel, other.GatesLevel);
        // The repair price is taken whole, not entry by entry: the kept one stays if it lists
        // anything, and the other's replaces an empty one.
        if (kept.RepairResources.inventoryItems.empty()) kept.RepairResources = other.RepairResources;
        MergeList(kept.PlayerFences, other.PlayerFences);
    }

    static void MergeInto(PlayerTrap& kept, const PlayerTrap& other) {
        kept.TrapLevel = std::max(kept.TrapLevel, other.TrapLevel);
        kept.IsDestructed = kept.IsDestructed && other.IsDestructed;
        kept.TrapHealth = std::max(kept.TrapHealth, other.TrapHealth);
        MergeInto(kept.CollectedResource, other.CollectedResource);
    }

    // Both flags lean toward the opened state: one unlocked record clears IsLocked, and one record
    // with CanOpen sets CanOpen.
    static void MergeInto(PlayerArtifactBox& kept, const PlayerArtifactBox& other) {
        kept.IsLocked = kept.IsLocked && other.IsLocked;
        kept.CanOpen = kept.CanOpen || other.CanOpen;
    }

    static void MergeInto(PlayerZone& kept, const PlayerZone& other) {
        kept.Locked = kept.Locked && other.Locked;
        MergeList(kept.CollectedResources, other.CollectedResources);
    }

    // Count and Total stay as the kept record has them; just the two progress counters can move
    // up.
    static void MergeInto(InventoryResourceBuild& kept, const InventoryResourceBuild& other) {
        kept.CollectedCount = std::max(kept.CollectedCount, other.CollectedCount);
        kept.CollectedCountInProcess = std::max(kept.CollectedCountInProcess, other.CollectedCountInProcess);
    }

    static void MergeInto(WorldQuest& kept, const WorldQuest& other) {
        kept.IsCompleted = kept.IsCompleted || other.IsCompleted;
        kept.TakeKey = kept.TakeKey || other.TakeKey;
        // With no collection on the other side there is nothing to add, and the last line may rely
        // on its pointer.
        if (!other.ResourcesCollection) return;
        // A fresh object and not the other's pointer, so the merge below works on a collection
        // that belongs to the kept record.
        if (!kept.ResourcesCollection) kept.ResourcesCollection = std::make_shared<BuildUpgradeResources>();
        MergeList(kept.ResourcesCollection->inventoryItems, other.ResourcesCollection->inventoryItems);
    }

    static void MergeInto(WorldRewardResource& kept, const WorldRewardResource& other) {
        kept.IsRewarded = kept.IsRewarded || other.IsRewarded;
    }

    static void MergeInto(WorldStand& kept, const WorldStand& other) {
        kept.IsCompleted = kept.IsCompleted || other.IsCompleted;
        MergeList(kept.Resources.inventoryItems, other.Resources.inventoryItems);
    }

    // Two entries of one resource in the backpack are both carried.
    static void MergeInto(InventoryItem& kept, const InventoryItem& other) {
        // A sum, unlike the other counters: 3 and 4 give 7. Saturating keeps two huge counts from
        // overflowing.
        kept.Count = SaturatingAdd(kept.Count, other.Count);
        kept.Total = SaturatingAdd(kept.Total, other.Total);
    }

    static void MergeInto(PlayerTutorialTask& kept, const PlayerTutorialTask& other) {
        kept.CompletedValue = std::max(kept.CompletedValue, other.CompletedValue);
    }

    template <class T>
    static void MergeList(std::vector<T>& kept, const std::vector<T>& other) {
        // The kept entries stand first, so they are the ones Fold keeps; matching entries of the
        // other list merge into them, and new keys stay at the end. Duplicates within either list
        // are folded on the way.
        Append(kept, other);
        // The path is used for notes alone, so it can be empty when none are written.
        Fold(kept, {}, nullptr);
    }

    static void MergeInto(PlayerWorld& kept, const PlayerWorld& other) {
        // WorldType is the key and already equal. The lists are merged by their own keys, so a
        // zone that just one of the two records knows is carried over.
        MergeList(kept.WorldBuilds.playerBuilds, other.WorldBuilds.playerBuilds);
        MergeList(kept.WorldWorkbenches.playerWorkbenches, other.WorldWorkbenches.playerWorkbenches);
        MergeList(kept.SurvivourStorages.survivorStorages, other.SurvivourStorages.survivorStorages);
        MergeList(kept.WorldGates.playerGates, other.WorldGates.playerGates);
        MergeList(kept.WorldTraps.playerTraps, other.WorldTraps.playerTraps);
        kept.WorldArtifact.completedTutorial =
            kept.WorldArtifact.completedTutorial || other.WorldArtifact.completedTutorial;
        MergeList(kept.WorldArtifact.playerKeyBoxes, other.WorldArtifact.playerKeyBoxes);
        MergeList(kept.WorldZones.playerZones, other.WorldZones.playerZones);
        MergeList(kept.WorldQuests.worldQuests, other.WorldQuests.worldQuests);
        MergeList(kept.WorldRewardResources.worldRewardResources,
                  other.WorldRewardResources.worldRewardResources);
        MergeList(kept.WorldStands.worldStands, other.WorldStands.worldStands);
    }

    // Folds every record whose key an earlier record already has into that earlier one. Notes are
    // only written when `notes` is given (folds inside a merge are implied by the merge's own note).
    template <class T>
    static void Fold(std::vector<T>& list, const std::string& path, Notes* notes) {
        // firstAt[j] is the index kept[j] had in the list as read, which the notes need because
        // kept closes up the gaps. With keys A, A, B, A, kept becomes A, B and firstAt 0, 2; the
        // last A finds j = 0, and its note says path[3] was merged into path[0].
        std::vector<T> kept;
        std::vector<std::size_t> firstAt;
        kept.reserve(list.size());
        for (std::size_t i = 0; i < list.size(); ++i) {
            std::size_t j = 0;
            while (j < kept.size() && KeyOf(kept[j]) != KeyOf(list[i]))
                ++j;
            if (j == kept.size()) {
                // The moved-from entry is not read again, since later comparisons look in kept.
                kept.push_back(std::move(list[i]));
                firstAt.push_back(i);
                continue;
            }
            // May come back to Fold for the lists inside the two records, on other vectors, so the
            // loop here is not disturbed.
            MergeInto(kept[j], list[i]);
            if (notes)
                notes->push_back(Indexed(path, i) + ": a second record of " + std::string(T::JsonKeyField) +
                                 " " + KeyText(KeyOf(kept[j])) + "; merged into " +
                                 Indexed(path, firstAt[j]));
        }
        // The survivors keep the order in which their keys first appeared, so a list without
        // duplicates comes out with the same content and order.
        list = std::move(kept);
    }
};

// ---- Walking a document: duplicates inside each record first, then in its list

struct Normalising {
    // Overload resolution prefers the plain functions below for their exact types, so this
    // template catches the rest. A record type that gains a list needs its own overload, or
    // duplicates in that list are passed over here without a word.
    template <class T>
    static void Normalise(T&, const std::string&, Notes&) {}  // records without lists of their own

    static void Normalise(CollectedResourceBuild& r, const std::string& path, Notes& notes) {
        Merging::Fold(r.CollectedResources, path + ".CollectedResources", &notes);
    }

    // The levels hold lists of their own, so this takes NormaliseList and not a bare Fold:
    // payments inside a level first, then repeated levels.
    static void Normalise(WorldBuild& r, const std::string& path, Notes& notes) {
        NormaliseList(r.CollectedResourcesLevel, path + ".CollectedResourcesLevel", notes);
    }

    static void Normalise(SurvivourStorage& r, const std::string& path, Notes& notes) {
        Merging::Fold(r.CollectedResources, path + ".CollectedResources", &notes);
    }

    static void Normalise(PlayerGate& r, const std::string& path, Notes& notes) {
        Merging::Fold(r.PlayerFences, path + ".PlayerFences", &notes);
    }

    static void Normalise(PlayerZone& r, const std::string& path, Notes& notes) {
        Merging::Fold(r.CollectedResources, path + ".CollectedResources", &notes);
    }

    static void Normalise(WorldQuest& r, const std::string& path, Notes& notes) {
        // A quest may have no collection, and then there is nothing to fold.
        if (r.ResourcesCollection)
            Merging::Fold(r.ResourcesCollection->inventoryItems, path + ".ResourcesCollection.inventoryItems",
                          &notes);
    }

    static void Normalise(WorldStand& r, const std::string& path, Notes& notes) {
        Merging::Fold(r.Resources.inventoryItems, path + ".Resources.inventoryItems", &notes);
    }

    static void Normalise(PlayerWorld& w, const std::string& path, Notes& notes) {
        // The path texts mirror the member names by hand, so a renamed member needs its text
        // changed too.
        NormaliseList(w.WorldBuilds.playerBuilds, path + ".WorldBuilds.playerBuilds", notes);
        NormaliseList(w.WorldWorkbenches.playerWorkbenches, path + ".WorldWorkbenches.playerWorkbenches",
                      notes);
        NormaliseList(w.SurvivourStorages.survivorStorages, path + ".SurvivourStorages.survivorStorages",
                      notes);
        NormaliseList(w.WorldGates.playerGates, path + ".WorldGates.playerGates", notes);
        NormaliseList(w.WorldTraps.playerTraps, path + ".WorldTraps.playerTraps", notes);
        NormaliseList(w.WorldArtifact.playerKeyBoxes, path + ".WorldArtifact.playerKeyBoxes", notes);
        NormaliseList(w.WorldZones.playerZones, path + ".WorldZones.playerZones", notes);
        NormaliseList(w.WorldQuests.worldQuests, path + ".WorldQuests.worldQuests", notes);
        NormaliseList(w.WorldRewardResources.worldRewardResources,
                      path + ".WorldRewardResources.worldRewardResources", notes);
        NormaliseList(w.WorldStands.worldStands, path + ".WorldStands.worldStands", notes);
    }

    template <class T>
    static void NormaliseList(std::vector<T>& list, const std::string& path, Notes& notes) {
        // Inner lists must go first. A merge folds them without notes, so duplicates inside a
        // record would vanish unreported if the outer fold came earlier, and the index in the path
        // would no longer be the one the record was read at.
        for (std::size_t i = 0; i < list.size(); ++i)
            Normalise(list[i], Indexed(path, i), notes);
        Merging::Fold(list, path, &notes);
    }
};

}  // namespace

void MergeDuplicateRecords(PlayerData& record, std::vector<std::string>& notes) {
    // Worlds nest lists several levels deep and need the full walk; the entries of the other two
    // lists merge by counters alone and are folded directly.
    Normalising::NormaliseList(record.PlayerWorlds, "PlayerWorlds", notes);
    Merging::Fold(record.playerInventory.inventoryItems, "playerInventory.inventoryItems", &notes);
    Merging::Fold(record.PlayerTutorialTasks, "PlayerTutorialTasks", &notes);
}

}  // namespace eh
