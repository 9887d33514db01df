/*
 * Checks what happens when an enemy bites the main storage: the bite takes resources out of the
 * hero's backpack instead of lowering the building's health. The fixture wires a bare
 * MainBuildStorageStats to a save record, a registry and an enemy catalogue, without the larger
 * camp scene. Each test fills the backpack, calls Damage with the thief as the biter, then
 * compares the thief's sack, the backpack and the registry's warning flag.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/runtime/Node.h"
#include "engine/runtime/Scene.h"
#include "game/buildings/MainBuildStorageStats.h"
#include "game/config/EnemiesStorage.h"
#include "game/contracts/IEnemy.h"
#include "game/core/AssetWiring.h"
#include "game/core/DependencyContainer.h"
#include "game/save/PlayerStorage.h"

namespace eh {
namespace {

// A monster as the storage sees it: a node and a sack.
class Thief : public IEnemy {
public:
    Node* node = nullptr;
    std::vector<std::pair<ResourceType, int>> sack;
    // Bones returns a reference, so the empty list has to be a member that outlives the call.
    std::vector<Node*> none;
    Node* EnemyNode() const override { return node; }
    HeroStats* SpiderStats() const override { return nullptr; }
    EnemyType GetEnemyType() const override { return EnemyType::Cat; }
    EnemyState GetEnemyState() const override { return EnemyState::Attack; }
    bool IsAgentEnabled() const override { return true; }
    const std::vector<Node*>& Bones() const override { return none; }
    bool TurrelTarget() const override { return false; }
    void GetDamage(int, AttackerType) override {}
    void ChangeTarget(IEnemyTarget*) override {}
    void ShowEnemyTargetedContainer(bool) override {}
    // Keeps one entry per call, so a test can see how many separate thefts a bite made as well as
    // their size.
    void AddStolenResource(ResourceType type, int count) override { sack.emplace_back(type, count); }
};

class MainStorageRobberyTest : public ::testing::Test {
protected:
    void SetUp() override {
        storage.concretePlayerData = std::make_unique<PlayerData>();
        // Coins are on the ignore list, which is why both tests can leave 50 of them in the
        // backpack and expect no theft.
        catalogue.EnemiesBalance.ignoreResources = {ResourceType::Coin};
        Node* node = scene.CreateNode("MainBuild");
        stats = AddWired<MainBuildStorageStats>(*node, assets);
        thief.node = scene.CreateNode("Thief");
    }
    PlayerInventory& Backpack() { return storage.concretePlayerData->playerInventory; }

    Scene scene;
    DependencyContainer registry;
    PlayerStorage storage;
    EnemiesStorage catalogue;
    SharedAssets assets{
        .dependencyContainer = &registry, .playerStorage = &storage, .enemiesStorage = &catalogue};
    MainBuildStorageStats* stats = nullptr;
    Thief thief;
};

TEST_F(MainStorageRobberyTest, ABiteStealsFromTheBackpackIntoTheBitersSackAndCostsNoHealth) {
    struct Case {
        int carried, bite, stolen;
    };
    // The loot is the smaller of bite and load: a bite of 3 from 10 wood takes 3, a bite of 5 from
    // 2 wood takes 2. The 3 points left over in the second case do not turn into health damage.
    for (const Case c : {Case{10, 3, 3}, Case{2, 5, 2}}) {
        Backpack().Clear();
        thief.sack.clear();
        Backpack().AddResource(ResourceType::Wood, c.carried);
        Backpack().AddResource(ResourceType::Coin, 50);  // never taken
        const int health = stats->Health;
        stats->Damage(c.bite, &thief);
        // Asserted rather than expected, because the next line reads sack[0].
        ASSERT_EQ(thief.sack.size(), 1u) << c.carried;
        EXPECT_EQ(thief.sack[0], std::make_pair(ResourceType::Wood, c.stolen));
        EXPECT_EQ(Backpack().GetResourceCount(ResourceType::Wood), c.carried - c.stolen);
        EXPECT_EQ(Backpack().GetResourceCount(ResourceType::Coin), 50);
        EXPECT_EQ(stats->Health, health);
    }
}

TEST_F(MainStorageRobberyTest, WithNothingToTakeABiteOnlyRaisesTheFirstWarning) {
    Backpack().AddResource(ResourceType::Coin, 50);
    EXPECT_FALSE(registry.ShowedDangerousMainBuild);
    // Only ignored coins are carried, so the bite finds no loot, yet it still sets the warning
    // flag.
    stats->Damage(4, &thief);
    EXPECT_TRUE(thief.sack.empty());
    EXPECT_TRUE(registry.ShowedDangerousMainBuild);
}

}  // namespace
}  // namespace eh
