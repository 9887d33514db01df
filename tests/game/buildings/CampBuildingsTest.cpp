/*
 * Checks the camp's buildings at work: the fire's healing, the armory and equipment levels as they
 * reach the hero's stats and models, and the portal's start level. The balance is bound to the
 * progress kept in the test's storage, so a level written there changes the values read by the
 * hero and the building panels. One fixture adds a location and simple units, and the next adds a
 * player and records tool effects. Tests load a building at a level, then let time run or end the
 * rise, and compare the result with the balance.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/Collider.h"
#include "game/boot/SaveBalanceProgress.h"
#include "game/buildings/ArmoryBuild.h"
#include "game/buildings/AuthoredBuildsFixture.h"
#include "game/buildings/EquipmentBuild.h"
#include "game/buildings/Fireplace.h"
#include "game/buildings/FireplaceBuild.h"
#include "game/buildings/PortalBuild.h"
#include "game/contracts/HeroStats.h"
#include "game/contracts/RewardContainer.h"
#include "game/core/GameManagerEvents.h"
#include "game/core/ParticleControllerEvents.h"
#include "game/hero/PlayerController.h"
#include "game/world/LocationZones.h"

namespace eh::test {
namespace {

// The camp's authored buildings in a location of their own, the balance reading the record's
// levels, and units (hero or survivor) that stand where the test puts them.
class CampBuildingsTest : public AuthoredBuildsTest {
protected:
    void SetUp() override {
        AuthoredBuildsTest::SetUp();
        data.Bind(&progress);
        Node* node = scene.CreateNode("LocationZones");
        location = AddWired<LocationZones>(*node, assets);
        registry.CurrencyWorld = location;
        // Raised last, when the location is already in the registry and the balance is bound, so
        // listeners find both in place.
        GameManagerEvents::PlayerLoadedAction.Raise();
    }
    // The progress belongs to this class and is destroyed before the base's data, which must not
    // keep a pointer to it.
    void TearDown() override { data.Bind(nullptr); }

    const BuildBalances& Balance() { return data.GameParameters().BuildBalances; }
    float Property(PlayerPropertyType type) { return Balance().GetCurrencyPropertyValue(type); }

    static Fireplace* SpotOf(Build& build) { return build.GetNode().GetComponentInChildren<Fireplace>(true); }

    // Makes a unit with no more than these tests use: tag, layer, collider, health and a circle.
    // The circle starts hidden, so one that is shown later was switched on by the fire.
    HeroStats* AddUnit(const std::string& tag, int layer, glm::vec3 at, int health) {
        Node* n = scene.CreateNode(tag);
        n->tag = tag;
        n->layer = layer;
        n->SetPosition(at);
        Collider::AddSphere(*n, 0.3f, true);
        auto* stats = AddWired<HeroStats>(*n, assets);
        stats->MaxHealth = 100;
        stats->SetHealth(health);
        stats->HealthCircleTransform = n->CreateChild("HealthCircle");
        stats->HealthCircleTransform->SetActive(false);
        return stats;
    }
    static bool CircleShown(const HeroStats& unit) { return unit.HealthCircleTransform->ActiveSelf(); }

    // Builds one extra object from JSON under the same root as the authored ones, so searches from
    // that root find it too. The builder is a new one, and its references are resolved at once.
    Node* BuildObject(const std::string& json) {
        SceneBuilder builder(scene, EH_DATA_DIR);
        builder.assets = assets;
        Node* node = builder.BuildObject(DataNode::Parse(json, "test.json"), root);
        builder.ResolveReferences();
        return node;
    }

    SaveBalanceProgress progress{storage};
    LocationZones* location = nullptr;
};

// ---------------------------------------------------------------- fireplace

TEST_F(CampBuildingsTest, TheFireplaceHealsTheHeroAndSurvivorsStandingAtItOnTheBalancesRhythm) {
    auto* build = LoadAt<FireplaceBuild>(BuildType::Fireplace, 1);
    Fireplace* fire = SpotOf(*build);
    ASSERT_NE(fire, nullptr);
    const glm::vec3 at = fire->GetNode().Position();
    // Both units stand 1.5 from the fire, on opposite sides and within its volume; the survivor is
    // later moved to 4.0, which is outside.
    HeroStats* hero = AddUnit(Tags::Player(), Layers::Player, at + glm::vec3(1.5f, 0, 0), 40);
    HeroStats* survivor = AddUnit(Tags::Survivor(), Layers::Survivor, at + glm::vec3(-1.5f, 0, 0), 60);
    const float period = fire->HealSeconds();
    const int amount = fire->HealAmount();
    // With an amount of 0 the sums below would hold without any healing.
    ASSERT_GT(amount, 0);
    ASSERT_GT(period, 0.1f);

    fire->StartFireplaceWork();
    // The half period keeps each check midway between two beats, where a frame more or less does
    // not matter. The checks fall at 0.5, 3.5, 4.5 and 14.5 periods, after 0, 3, 4 and 14 beats.
    Run(period * 0.5f);
    EXPECT_EQ(fire->players.size(), 2u) << "both listed on standing in the volume";
    EXPECT_TRUE(CircleShown(*hero) && CircleShown(*survivor));
    EXPECT_EQ(hero->Health, 40) << "nothing before the first beat";

    Run(period * 3.0f);
    EXPECT_EQ(hero->Health, 40 + 3 * amount);
    EXPECT_EQ(survivor->Health, 60 + 3 * amount);
    // Three beats for two units make six heals; the counters add up over everyone in the list.
    EXPECT_EQ(fire->healsGiven, 6);
    EXPECT_EQ(fire->healthGiven, 6 * amount);

    survivor->GetNode().SetPosition(at + glm::vec3(4.0f, 0, 0));
    Run(period);
    EXPECT_EQ(survivor->Health, 60 + 3 * amount) << "leaving stops the healing at the next beat";
    EXPECT_FALSE(CircleShown(*survivor));
    EXPECT_EQ(fire->players.size(), 1u);
    EXPECT_EQ(hero->Health, 40 + 4 * amount);

    // The hero needs 60 health from the start and has 14 beats to get it, so the balance must give
    // at least 5 a beat: 14 times 4 would stop at 96. What goes beyond the maximum of 100 is cut
    // off.
    Run(period * 10.0f);
    EXPECT_EQ(hero->Health, 100);
    EXPECT_FALSE(CircleShown(*hero)) << "full health hides the circle";
    EXPECT_EQ(fire->players.size(), 1u) << "and keeps the place until the hero walks away";
}

TEST_F(CampBuildingsTest, TheFireplaceListsOnlyTheHurtWhileItIsBuilt) {
    struct Case {
        const char* what;
        int level;
        std::string tag;
        int health;
    };
    // Each case breaks a single condition and keeps the others. The last one is hurt, stands at a
    // built fire and is on the player's layer, so only its tag keeps it out.
    const Case cases[] = {{"not built yet", 0, Tags::Player(), 40},
                          {"already at full health", 1, Tags::Player(), 100},
                          {"not a hero nor a survivor", 1, Tags::Enemy(), 40}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* build = LoadAt<FireplaceBuild>(BuildType::Fireplace, c.level);
        Fireplace* fire = SpotOf(*build);
        // All cases use the same fireplace, so its list is emptied before the next unit comes.
        fire->players.clear();
        // The unit stands at the fire's own position, so distance cannot be why it is left out.
        HeroStats* unit = AddUnit(c.tag, Layers::Player, fire->GetNode().Position(), c.health);
        fire->StartFireplaceWork();
        Run(fire->HealSeconds() * 2.0f);
        EXPECT_TRUE(fire->players.empty());
        EXPECT_FALSE(CircleShown(*unit));
        EXPECT_EQ(unit->Health, c.health);
        EXPECT_EQ(fire->healCircle->ActiveSelf(), c.level > 0) << "the ring shows where a built fire heals";
        // Removed at once, so the next case does not find this unit still standing at the fire.
        scene.DestroyImmediate(&unit->GetNode());
    }
}

TEST_F(CampBuildingsTest, TheFireplacesOfALocationShareOneLevel) {
    Node* other = BuildObject(R"({"kind": "FireplaceBuild", "name": "FireplaceStone", "position": [30, 0, 0],
        "settings": {"BuildType": "Fireplace", "ParentStorage": "RockStorage"}})");
    // Raised again now that the second fireplace exists; the location is expected to list both
    // afterwards.
    GameManagerEvents::PlayerLoadedAction.Raise();
    ASSERT_EQ(location->FireplaceBuilds.GetFireplaces().size(), 2u);
    auto* first = LoadAt<FireplaceBuild>(BuildType::Fireplace, 0);
    auto* second = other->GetComponent<FireplaceBuild>();
    second->LoadBuild();

    // The level is passed on in both directions: first from the authored fireplace to the new one,
    // then back with level 2.
    first->LevelUp(1);
    EXPECT_EQ(second->BuildLevel, 1);
    EXPECT_TRUE(SpotOf(*second)->Built());
    second->LevelUp(2);
    EXPECT_EQ(first->BuildLevel, 2);
    const std::string gain = first->StatusBarBuild->FirstRewardContainer->labelText;
    EXPECT_NE(gain.find("恢复"), std::string::npos) << gain;
}

// ---------------------------------------------------------------- armory and equipment

class CampHeroTest : public CampBuildingsTest {
protected:
    void SetUp() override {
        CampBuildingsTest::SetUp();
        BuildObject(R"({"kind": "Player", "name": "Player"})");
        // Building the player enters its controller in the registry, so it can be taken from there
        // right after.
        controller = registry.PlayerController;
        ASSERT_NE(controller, nullptr);
        // The event outlives the fixture while the handler uses this object, so it is registered
        // under this and removed under the same key in TearDown, before the base is taken down.
        ParticleControllerEvents::PlayParticleAction.Add(this, [this](glm::vec3 at, ParticleType type) {
            if (type == ParticleType::ChangeLevelTool) toolEffects.push_back(at);
        });
    }
    void TearDown() override {
        ParticleControllerEvents::PlayParticleAction.Remove(this);
        CampBuildingsTest::TearDown();
    }
    // In play a level's body (and its effect) comes when the rise of the level-up ends.
    static void EndRise(Build& build) { Tweens::Complete(build.buildBody); }
    // Gives the index of the first active model, or -1 if none is shown. The tests compare it with
    // a level, so the lists must be ordered by level, with the look of level 0 at index 0.
    static int ShownIndex(const std::vector<Node*>& models) {
        for (std::size_t i = 0; i < models.size(); ++i)
            if (models[i]->ActiveSelf()) return static_cast<int>(i);
        return -1;
    }

    PlayerController* controller = nullptr;
    std::vector<glm::vec3> toolEffects;
};

TEST_F(CampHeroTest, TheArmorysLevelIsTheHerosEquipmentLevel) {
    auto* armory = LoadAt<ArmoryBuild>(BuildType::Armory, 0);
    ASSERT_NE(armory, nullptr);
    // Taken at level 0 and renewed after each level, so each level has to beat the one before it
    // and not just the first.
    int lastHealth = controller->playerStats->MaxHealth;
    float lastAttack = controller->PropertyValue(PlayerPropertyType::Attack);
    for (int level = 1; level <= 3; ++level) {
        SCOPED_TRACE(level);
        armory->LevelUp(level);
        // The outfit and the spear change only with the end of the rise, so without this call the
        // model checks would still see the old level.
        EndRise(*armory);
        EXPECT_EQ(World().WorldBuilds.GetBuildLevel(BuildType::Armory), level);
        EXPECT_GT(controller->playerStats->MaxHealth, lastHealth) << "health rises at once";
        // Health is a whole number on the hero, so the balance's value is cut to an int in the
        // same way before comparing.
        EXPECT_EQ(controller->playerStats->MaxHealth, static_cast<int>(Property(PlayerPropertyType::Health)));
        EXPECT_GT(controller->PropertyValue(PlayerPropertyType::Attack), lastAttack);
        EXPECT_EQ(ShownIndex(controller->survivorSkins), level) << "the outfit of the level";
        EXPECT_EQ(ShownIndex(controller->spearBackLevels), level) << "the spear on the back";
        lastHealth = controller->playerStats->MaxHealth;
        lastAttack = controller->PropertyValue(PlayerPropertyType::Attack);
    }
}

TEST_F(CampHeroTest, TheArmorysHealthBoxShowsOneMoreThanTheWholeGain) {
    auto* armory = LoadAt<ArmoryBuild>(BuildType::Armory, 1);
    // The gain is the value at the armory's next level minus the current one.
    const float health = Balance().GetNextPropertyValue(BuildType::Armory, PlayerPropertyType::Health) -
                         Property(PlayerPropertyType::Health);
    const float attack = Balance().GetNextPropertyValue(BuildType::Armory, PlayerPropertyType::Attack) -
                         Property(PlayerPropertyType::Attack);
    const std::string healthText = armory->StatusBarBuild->FirstRewardContainer->labelText;
    const std::string attackText = armory->StatusBarBuild->SecondRewardContainer->labelText;
    EXPECT_NE(healthText.find("生命"), std::string::npos);
    // The fraction is cut off and one is added: a gain of 20 is expected as +21, while the attack
    // box below shows the same gain as +20. The signs around the number belong to the label's
    // markup and keep +2 from matching +21.
    EXPECT_NE(healthText.find(">+" + std::to_string(static_cast<int>(health) + 1) + "<"), std::string::npos)
        << healthText;
    EXPECT_NE(attackText.find(">+" + std::to_string(static_cast<int>(attack)) + "<"), std::string::npos)
        << attackText;

    // At the last level there is no next value to show a gain for, yet the first box must keep a
    // text and stay visible.
    armory->LevelUp(armory->MaxReachableLevel());
    EndRise(*armory);
    EXPECT_EQ(armory->StatusBarBuild->FirstRewardContainer->labelText.empty(), false);
    EXPECT_TRUE(armory->StatusBarBuild->FirstRewardContainer->GetNode().ActiveSelf())
        << "the last level keeps its boxes shown";
}

TEST_F(CampHeroTest, TheEquipmentBuildingsLevelIsTheHerosToolLevel) {
    auto* equipment = LoadAt<EquipmentBuild>(BuildType::Equipment, 0);
    ASSERT_NE(equipment, nullptr);
    // Ends a rise that loading may have begun, so that it cannot run into the level-ups below.
    EndRise(*equipment);
    // The models checked below belong to the tool set in use, so the axe is chosen first.
    controller->ChangeTools(HeroToolType::Axe);
    // Effects from loading and from the tool change are dropped. From here each level-up adds
    // exactly one, so the count equals the level.
    toolEffects.clear();
    float lastMine = controller->PropertyValue(PlayerPropertyType::Mine);
    for (int level = 1; level <= 3; ++level) {
        SCOPED_TRACE(level);
        equipment->LevelUp(level);
        EndRise(*equipment);
        EXPECT_GT(controller->PropertyValue(PlayerPropertyType::Mine), lastMine) << "more mining power";
        EXPECT_EQ(ShownIndex(controller->HeroToolSet->LevelTools), level) << "the axe of the level";
        ASSERT_EQ(toolEffects.size(), static_cast<std::size_t>(level));
        EXPECT_EQ(toolEffects.back(), controller->PointUpgradeTools->Position());
        lastMine = controller->PropertyValue(PlayerPropertyType::Mine);
    }
    EXPECT_NE(equipment->StatusBarBuild->FirstRewardContainer->labelText.find("精力"), std::string::npos);
}

// ---------------------------------------------------------------- portal

TEST_F(CampBuildingsTest, APortalNeverLoadsBelowItsStartLevelAndKeepsItsBody) {
    struct Case {
        int startLevel;
        int saved;
        int loaded;
    };
    // The loaded level is the larger of start level and saved level: 1 and 0 give 1, 0 and 0 give
    // 0, 0 and 1 give 1. The same portal serves all three cases, and LoadAt writes the saved level
    // anew, so the level-up that ends one case does not reach the next.
    for (const Case c : {Case{1, 0, 1}, Case{0, 0, 0}, Case{0, 1, 1}}) {
        SCOPED_TRACE(testing::Message() << "start " << c.startLevel << ", saved " << c.saved);
        auto* portal = Find<PortalBuild>(BuildType::PortalTutorial);
        ASSERT_NE(portal, nullptr);
        // Set before LoadAt, because the start level is applied while loading.
        portal->startLevel = c.startLevel;
        // Counted before loading, so both the load and the level-up below are covered by the
        // comparison.
        const std::size_t bodyParts = portal->buildBody->Children().size();
        LoadAt<PortalBuild>(BuildType::PortalTutorial, c.saved);
        EXPECT_EQ(portal->BuildLevel, c.loaded);
        EXPECT_EQ(World().WorldBuilds.GetBuildLevel(BuildType::PortalTutorial), c.saved)
            << "a raised level is written only at the next level-up";
        EXPECT_TRUE(portal->StatusBarBuild->FirstRewardContainer->GetNode().ActiveSelf());
        EXPECT_FALSE(portal->StatusBarBuild->SecondRewardContainer->GetNode().ActiveSelf());
        portal->LevelUp(portal->BuildLevel + 1);
        EXPECT_EQ(portal->buildBody->Children().size(), bodyParts) << "one body whatever the level";
        EXPECT_GT(bodyParts, 0u);
    }
}

}  // namespace
}  // namespace eh::test
