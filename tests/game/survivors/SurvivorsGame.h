#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/runtime/Node.h"
#include "engine/runtime/Scene.h"
#include "game/buildings/MainStorageBuild.h"
#include "game/buildings/MainStorageUnloading.h"
#include "game/contracts/IMine.h"
#include "game/core/DependencyContainer.h"
#include "game/core/ILocationNavigation.h"
#include "game/resources/ResourceStack.h"
#include "game/survivors/Survivor.h"
#include "game/world/LocationZones.h"
#include "game/world/Zone.h"
#include "support/HeadlessGame.h"

namespace eh::test {

// The real game on the Basic world with the spawn zone, the north zone and the east zone (where the
// wood storage stands) open; the wood storage is levelled by hand.
class Survivors : public ::testing::Test {
protected:
    Survivors() : game(3, "survivors") {}

    MainStorageBuild& Storage() {
        return *game.App().GetScene().FindNode("WoodStorage")->GetComponent<MainStorageBuild>();
    }
    MainStorageUnloading& Unloading() {
        return *Storage().GetNode().Find("Unloading")->GetComponent<MainStorageUnloading>();
    }
    ResourceStack& Stack() { return *Unloading().Stacks().front().ResourceStorage; }
    Survivor& Worker(int index) { return *dynamic_cast<Survivor*>(Storage().survivors.at(index)); }
    LocationZones& Location() { return *game.App().Registry().CurrencyWorld; }
    PlayerWorld& Record() {
        return game.App().Storage().concretePlayerData->GetCurrencyWorld(WorldType::Basic);
    }

    void LevelStorage(int level) {
        Record().WorldBuilds.UpdateBuildLevel(BuildType::WoodStorage, level);
        Storage().LoadBuild();
    }
    // Levels the storage and plays until its survivors are out and at work (or 10 s have passed).
    void StartWork(int level) {
        for (float t = 0.0f; t < 5.0f && !game.App().Registry().Navigation().IsBuilt();
             t += HeadlessGame::kStep)
            game.Frame();
        LevelStorage(level);
        PlayUntil([&] { return Worker(0).ScenarioRunning(); }, 10.0f);
        game.Play(2.0f);
    }
    bool PlayUntil(const std::function<bool()>& done, float seconds) {
        for (float t = 0.0f; t < seconds; t += HeadlessGame::kStep) {
            if (done()) return true;
            game.Frame();
        }
        return done();
    }

    std::vector<IMine*> WoodMines() {
        std::vector<IMine*> mines;
        for (const auto& [collider, mine] : Location().MineObjects.Objects())
            if (mine && mine->ResourceType == ResourceType::Wood) mines.push_back(mine);
        return mines;
    }
    // Fells every tree but the ones kept.
    void KeepOnly(const std::vector<IMine*>& kept) {
        for (IMine* mine : WoodMines()) {
            const bool keep = std::find(kept.begin(), kept.end(), mine) != kept.end();
            if (keep && mine->Destructed) mine->Restore();
            if (!keep && !mine->Destructed) mine->Destruct();
        }
    }
    float DistanceTo(const Survivor& survivor, const IMine* mine) {
        return glm::distance(survivor.GetNode().Position(), mine->ResourceTransform->Position());
    }
    bool Open(const IMine* mine) { return !mine->ZoneParent || !mine->ZoneParent->IsLocked; }
    // The open trees the survivor can walk to that stand nearest and farthest from it.
    std::pair<IMine*, IMine*> NearestAndFarthestReachable(Survivor& survivor) {
        IMine *nearest = nullptr, *farthest = nullptr;
        for (IMine* mine : WoodMines()) {
            if (!Open(mine)) continue;
            KeepOnly({mine});
            if (Choose(survivor) != mine) continue;
            if (!nearest || DistanceTo(survivor, mine) < DistanceTo(survivor, nearest)) nearest = mine;
            if (!farthest || DistanceTo(survivor, mine) > DistanceTo(survivor, farthest)) farthest = mine;
        }
        survivor.ChangeState(SurvivorState::Mine);
        return {nearest, farthest};
    }
    IMine* LockedTree() {
        for (IMine* mine : WoodMines())
            if (!Open(mine)) return mine;
        return nullptr;
    }
    // A fresh choice from where the survivor stands.
    IMine* Choose(Survivor& survivor) {
        survivor.ChangeState(SurvivorState::Mine);
        survivor.StateStep();
        return survivor.GetAgentTarget();
    }

    HeadlessGame game;
};

}  // namespace eh::test
