#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include <nlohmann/json.hpp>

#include "SurvivorsGame.h"
#include "engine/nav/NavAgent.h"
#include "game/boot/RunReport.h"
#include "game/defence/GlobalTimer.h"
#include "game/enemies/EnemiesController.h"
#include "game/enemies/Enemy.h"
#include "game/survivors/SurvivorAttacker.h"
#include "game/survivors/SurvivorStats.h"

namespace eh::test {
namespace {

// The wood storage's survivor at work when night falls, with a monster out of the night's pool
// released within its reach.
class SurvivorsAtNight : public Survivors {
protected:
    // A monster out of the night's pool on open ground within reach of the survivor, where a path
    // leads from it to the survivor (not on a building's ground plan).
    Enemy* ReleaseBeside(Survivor& survivor, float distance) {
        EnemiesController* controller = game.App().Registry().EnemiesController;
        const glm::vec3 at = survivor.GetNode().Position();
        for (int step = 0; step < 16; ++step) {
            const float angle = glm::radians(22.5f * static_cast<float>(step));
            Enemy* monster = controller->enemiesPool.GetFreeEnemy(EnemyType::Cat);
            monster->Release(at + distance * glm::vec3(std::cos(angle), 0.0f, std::sin(angle)));
            PlayUntil([&] { return monster->IsAgentEnabled(); }, 3.0f);  // it rises first
            if (monster->IsAgentEnabled() && monster->agent->HasCompletePath(at)) return monster;
            monster->Reserve();
        }
        return nullptr;
    }
    int Kills(const char* source) {
        nlohmann::ordered_json report;
        AddDefenceToReport(game.App().GetScene(), report);
        return report["defence"]["kills"][source].get<int>();
    }
    static constexpr int kTough = 100000;

    // The hero stands in the north zone, out of reach of the fight at the east zone's trees.
    void SendTheHeroNorth() { game.App().Registry().Hero().HeroNode()->SetPosition({-1.5f, 0.0f, 8.0f}); }
    void FallNight() { game.App().Registry().GlobalTimer->ChangeTimeOfDay(TimeOfDay::Night); }
};

// At the Basic balance two spears kill a first night's cat before it reaches the survivor, so the
// monster is made tough enough to bite and then left with one spear's worth of health.
TEST_F(SurvivorsAtNight, ASurvivorSpearsAMonsterInReachWhichTurnsOnItBitesItAndDiesByItsSpears) {
    StartWork(1);
    Survivor& worker = Worker(0);
    ASSERT_TRUE(PlayUntil([&] { return worker.minedCount > 0; }, 40.0f)) << "it works before nightfall";
    SendTheHeroNorth();
    FallNight();
    game.Play(0.5f);
    Enemy* released = ReleaseBeside(worker, 3.0f);
    ASSERT_TRUE(released) << "open ground beside the survivor";
    Enemy& monster = *released;
    HeroStats& its = *monster.spiderStats;
    its.MaxHealth = its.Health = kTough;
    const SurvivorStats& health = *worker.survivorStats;
    const int survivorKillsBefore = Kills("survivor");
    const int heroKillsBefore = Kills("hero");

    struct Phase {
        const char* what;
        std::function<void()> arrange;
        std::function<bool()> reached;
        float seconds;
    };
    const Phase phases[] = {
        {"it throws at the monster", [] {}, [&] { return worker.survivorAttacker->throws > 0; }, 5.0f},
        {"its spear hits and the monster turns on it", [] {},
         [&] { return its.Health < kTough && monster.spiderTarget == &worker; }, 10.0f},
        {"the monster bites it", [] {}, [&] { return health.Health < health.MaxHealth; }, 60.0f},
        {"the monster dies by its spears", [&] { its.Health = 1; }, [&] { return its.Health <= 0; }, 10.0f},
    };
    for (const Phase& phase : phases) {
        phase.arrange();
        ASSERT_TRUE(PlayUntil(phase.reached, phase.seconds)) << phase.what;
    }
    EXPECT_EQ(monster.whoAttack, AttackerType::Surviver);
    EXPECT_EQ(Kills("survivor"), survivorKillsBefore + 1);
    EXPECT_EQ(Kills("hero"), heroKillsBefore);
    EXPECT_FALSE(health.IsDead);
    const int mined = worker.minedCount;
    EXPECT_TRUE(PlayUntil([&] { return worker.minedCount > mined; }, 40.0f)) << "it works on";
}

TEST_F(SurvivorsAtNight, ASurvivorBittenToNoHealthIsNotDeadCanBeHitAgainAndWorksOn) {
    StartWork(1);
    Survivor& worker = Worker(0);
    FallNight();
    game.Play(0.5f);
    Enemy* released = ReleaseBeside(worker, 3.0f);
    ASSERT_TRUE(released) << "open ground beside the survivor";
    Enemy& monster = *released;
    monster.spiderStats->MaxHealth = monster.spiderStats->Health = kTough;
    SurvivorStats& health = *worker.survivorStats;
    health.Health = 1;
    ASSERT_TRUE(PlayUntil([&] { return health.Health == 0; }, 60.0f)) << "the monster bites it to 0";
    EXPECT_FALSE(health.IsDead);
    EXPECT_TRUE(worker.GetNode().ActiveSelf());
    health.Damage(5, &monster);
    EXPECT_EQ(health.Health, 0);
    EXPECT_FALSE(health.IsDead) << "hit again at 0";
    const int mined = worker.minedCount;
    EXPECT_TRUE(PlayUntil([&] { return worker.minedCount > mined; }, 40.0f)) << "it works on";
}

}  // namespace
}  // namespace eh::test
