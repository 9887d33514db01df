#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "BoxFixture.h"
#include "game/contracts/HeroStats.h"
#include "game/core/InventoryListEvents.h"

namespace eh::test {
namespace {

// A box's ready state (open button and glow) follows whatever changes its condition: the
// backpack for a priced box, a guard's death, the roots mined away.
class BoxRefreshTest : public BoxTest {
protected:
    bool Ready(ArtifactBox* box) { return Button(box).Shown() && box->particleOpened->ActiveSelf(); }

    ArtifactBox* PricedBox() {
        auto* box = MakeBox<ArtifactBox, KeyBoxUI>("PricedBox", 1, {{ResourceType::Wood, 3}});
        Wake(box);
        return box;
    }
    // A guard that lives: it has health and its behaviour runs.
    ArtifactBox* GuardedBox() {
        auto* box = MakeBox<ArtifactBoxMonsters, KeyBoxUIMonsters>("GuardedBox", 2);
        guard = AddGuard(box);
        guard->spiderStats = AddWired<HeroStats>(guard->GetNode(), assets);
        Wake(box);
        guard->StartEnemy();
        Run(1.1f);  // it rises out of the ground
        return box;
    }
    ArtifactBox* RootsBox() {
        auto* box = MakeBox<ArtifactBoxRoots, KeyBoxUIRoots>("RootsBox", 4);
        roots = AddRoots(dynamic_cast<ArtifactBoxRoots*>(box), 2, 2);
        Wake(box);
        return box;
    }

    Enemy* guard = nullptr;
    BoxRoots* roots = nullptr;
};

struct RefreshCase {
    std::string what;
    std::function<ArtifactBox*()> make;
    // Makes the change and answers whether the box was ready as soon as the change was done.
    std::function<bool(ArtifactBox*)> change;
    // The backpack is left to the HUD's refresh cycle; the guard's death and the roots mined away
    // touch no backpack and tell the box themselves.
    bool readyAtOnce;
};

TEST_F(BoxRefreshTest, TheReadyStateFollowsWhatOpensTheBox) {
    const RefreshCase cases[] = {
        {"backpack", [this] { return PricedBox(); },
         [this](ArtifactBox* box) {
             Backpack().AddResource(ResourceType::Wood, 3);
             return Ready(box);
         },
         false},
        {"guard's death", [this] { return GuardedBox(); },
         [this](ArtifactBox* box) {
             bool died = false, readyAtDeath = false;
             guard->EnemyDeadAction.Add(this, [&] {
                 died = true;
                 readyAtDeath = Ready(box);
             });
             guard->GetDamage(10000, AttackerType::Player);
             for (int frame = 0; frame < 120 && !died; ++frame)
                 Frame();
             guard->EnemyDeadAction.Remove(this);
             EXPECT_TRUE(died);
             return readyAtDeath;
         },
         true},
        {"roots mined", [this] { return RootsBox(); },
         [this](ArtifactBox* box) {
             roots->StartMine(1, nullptr, true);
             roots->StartMine(1, nullptr, true);
             return Ready(box);
         },
         true},
    };
    for (const RefreshCase& c : cases) {
        ArtifactBox* box = c.make();
        Look();
        ASSERT_FALSE(Ready(box)) << c.what;
        ASSERT_FALSE(box->ConditionMet()) << c.what;

        hud->GetNode().SetActive(false);  // what the change tells the box by itself
        EXPECT_EQ(c.change(box), c.readyAtOnce) << c.what;
        EXPECT_TRUE(box->ConditionMet()) << c.what;
        hud->GetNode().SetActive(true);
        Look();
        EXPECT_TRUE(Ready(box)) << c.what << ": the refresh cycle reaches the box";
        scene.DestroyImmediate(&box->GetNode());
    }
}

TEST_F(BoxRefreshTest, ShowingTheGamePanelRefreshesEveryBoxAtOnce) {
    ArtifactBox* box = PricedBox();
    Look();
    Backpack().AddResource(ResourceType::Wood, 3);
    InventoryListEvents::UpdatePlayerInventoryAction.Raise();
    EXPECT_TRUE(Ready(box));

    Backpack().DropResource(ResourceType::Wood, 1);
    EXPECT_TRUE(Ready(box)) << "nothing tells the box of the backpack but the refresh";
    Look();
    EXPECT_FALSE(Ready(box));
}

TEST_F(BoxRefreshTest, AHiddenBoxIsLeftOutOfTheRefreshCycle) {
    ArtifactBox* box = PricedBox();
    Look();
    EXPECT_TRUE(hud->IsRelevantListener(static_cast<const Component*>(box)));
    box->GetNode().SetActive(false);
    EXPECT_FALSE(
        InventoryListEvents::UpdatePlayerInventoryAction.HasOwner(static_cast<const Component*>(box)));
    Backpack().AddResource(ResourceType::Wood, 3);
    Look();
    box->GetNode().SetActive(true);
    EXPECT_TRUE(Ready(box)) << "it shows its state as it comes back";
}

}  // namespace
}  // namespace eh::test
