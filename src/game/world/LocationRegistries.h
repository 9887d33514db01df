#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "game/core/Enums.h"

namespace eh {

class Collider;
class IMine;
class IDrop;
class IEnemyTarget;
class Survivor;
class Quest;
class Node;
class PlayerStorage;
class DependencyContainer;
class NavAgent;

// The lookup registries of a location. Plain in-memory maps kept in insertion order; registering a
// key that is already present keeps the first entry. Never saved.

template <class Key, class Value>
class OrderedRegistry {
public:
    // Returns false when the key was already present (the first entry stays).
    bool Add(Key key, Value value) {
        if (Find(key)) return false;
        entries_.emplace_back(key, value);
        return true;
    }
    Value* Find(const Key& key) {
        for (auto& e : entries_)
            if (e.first == key) return &e.second;
        return nullptr;
    }
    const Value* Find(const Key& key) const {
        for (const auto& e : entries_)
            if (e.first == key) return &e.second;
        return nullptr;
    }
    const std::vector<std::pair<Key, Value>>& Entries() const { return entries_; }
    void Clear() { entries_.clear(); }
    std::size_t Size() const { return entries_.size(); }

private:
    std::vector<std::pair<Key, Value>> entries_;
};

class MineObjects {
public:
    DependencyContainer* dependencyContainerSO = nullptr;

    void AddMineObject(IMine* mine, Collider* collider) { map_.Add(collider, mine); }
    IMine* GetMineObject(Collider* collider) const {
        auto* m = map_.Find(collider);
        return m ? *m : nullptr;
    }
    const std::vector<std::pair<Collider*, IMine*>>& Objects() const { return map_.Entries(); }

    // The mine a survivor at fromPos should work next: among the mines of that resource, in
    // registration order, that stand, lie in an unlocked zone (or none), are no survivor's target
    // and, with an agent, can be walked to, the nearest; the search stops at the first one closer
    // than 5 units. None when there is no such mine.
    IMine* GetMineObjectForSurvivor(const glm::vec3& fromPos, ResourceType resourceType, NavAgent* agent);
    // Whether a survivor of the location has the mine as its current target.
    bool MineBusy(IMine* mine) const;
    // Whether a complete path leads the agent to the point one unit beyond toPos, seen from the
    // agent. With no agent, or a disabled one, every path counts as complete.
    bool IsCorrectPath(NavAgent* agent, const glm::vec3& toPos) const;
    // Restores every registered mine that is destroyed.
    void RestoreAllMinings();

    // Survivors' current targets, kept by the survivors registry.
    const class SurvivorsInLocation* survivors = nullptr;

private:
    OrderedRegistry<Collider*, IMine*> map_;
    std::vector<IMine*> candidates_;  // reused by the search
};

class DropObjects {
public:
    void AddDropObject(IDrop* drop, Collider* collider) { map_.Add(collider, drop); }
    IDrop* GetDropObject(Collider* collider) const {
        auto* d = map_.Find(collider);
        return d ? *d : nullptr;
    }
    const std::vector<std::pair<Collider*, IDrop*>>& Objects() const { return map_.Entries(); }

private:
    OrderedRegistry<Collider*, IDrop*> map_;
};

class SurvivorsInLocation {
public:
    std::vector<Survivor*> survivors;
    void AddSurvivor(Survivor* survivor);
    // The mine a survivor currently works on; survivors report it through this hook.
    using TargetOf = IMine* (*)(const Survivor*);
    TargetOf targetOf = nullptr;
};

class EnemiesTarget {
public:
    PlayerStorage* playerStorage = nullptr;
    DependencyContainer* dependencyContainer = nullptr;
    IEnemyTarget* MainBuildTarget = nullptr;
    // Destroyed fence sections of the registry's main gates; the gates' code supplies how to read

    void Init(PlayerStorage* storage, DependencyContainer* registry) {
        playerStorage = storage;
        dependencyContainer = registry;
    }
    // Keyed by the target's own volume.
    void AddEnemiesTargetObject(Collider* volume, IEnemyTarget* target) { map_.Add(volume, target); }
    void InitMainBuildTarget(IEnemyTarget* target) { MainBuildTarget = target; }
    IEnemyTarget* Get(Collider* volume) const {
        auto* t = map_.Find(volume);
        return t ? *t : nullptr;
    }
    const std::vector<std::pair<Collider*, IEnemyTarget*>>& Objects() const { return map_.Entries(); }

    // What a monster at `from` hunts. With no radius, while the hero carries resources and the wall
    // has a gap, the main storage. Otherwise the nearest registered target that lives, is active and
    // is free (or takes several monsters), strictly within inRadius when one is given and closer
    // than 999; ties go to the first in a shuffled order. None when there is none. Given `reachable`,
    // the nearest such target it accepts, and the nearest of all only when it accepts none: a monster
    // outside a closed camp bites the wall rather than wait at the gate for the hero inside.
    using ReachCheck = std::function<bool(const IEnemyTarget&)>;
    IEnemyTarget* GetTargetObjectForEnemies(const glm::vec3& from, float inRadius,
                                            const ReachCheck& reachable = {});

private:
    bool RaidsStorage() const;
    int DestructedFences() const;

    OrderedRegistry<Collider*, IEnemyTarget*> map_;
    std::vector<IEnemyTarget*> candidates_;  // reused by the search
};

class NotLocationResources {
public:
    void AddNotLocationResource(Node* tutorialTarget, ResourceType type) { map_.Add(tutorialTarget, type); }
    // The first registered node of that type whose node is active.
    Node* GetNotLocationResource(ResourceType type) const;

private:
    OrderedRegistry<Node*, ResourceType> map_;
};

class FireplaceBuilds {
public:
    void AddFireplace(StorageType type, IMine* fireplace) { map_.Add(type, fireplace); }
    IMine* GetFireplace(StorageType type) const {
        auto* f = map_.Find(type);
        return f ? *f : nullptr;
    }
    std::vector<IMine*> GetFireplaces() const;

private:
    OrderedRegistry<StorageType, IMine*> map_;
};

class Storages {
public:
    void AddStorage(StorageType type, IMine* storage);
    IMine* GetStorage(StorageType type) const;
    const std::vector<std::pair<StorageType, IMine*>>& Entries() const { return map_.Entries(); }
    void Clear() { map_.Clear(); }

private:
    OrderedRegistry<StorageType, IMine*> map_;
};

class LocationQuests {
public:
    std::vector<Quest*> quests;
    void AddQuest(Quest* quest);
    // First quest of that type; the quest code supplies how to read a quest's type.
    using TypeOf = QuestType (*)(const Quest*);
    TypeOf typeOf = nullptr;
    Quest* GetQuest(QuestType type) const;
};

}  // namespace eh
