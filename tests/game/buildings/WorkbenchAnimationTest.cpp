/*
 * Drives the authored workbenches through whole crafting cycles and checks that the moving parts
 * of their bodies follow the work. Most tests get their machine from Working, which loads the
 * building at level 1, lets it rise, remembers its body and feeds it one product's pieces. The
 * test then steps time to chosen points of the crafting time and compares rotations, slat
 * positions and active flags with what the machine should show there. One test needs no crafting:
 * it creates the bodies of the built levels directly and checks that their moving parts are named.
 */
#include <gtest/gtest.h>

#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/render/Primitive.h"
#include "game/buildings/AuthoredBuildsFixture.h"
#include "game/buildings/BuildBody.h"
#include "game/buildings/WorkbenchBuild.h"
#include "game/buildings/WorkbenchResourceMover.h"
#include "game/buildings/WorkbenchTypes.h"
#include "game/core/ParticleControllerEvents.h"

namespace eh::test {
namespace {

bool HasVisiblePart(const Node& node) {
    return !node.GetComponentsInChildren<Primitive>(true).empty();
}

// The total turn away from the rest pose, whatever its axis and without a sign: a lid turned by
// -50 degrees about z reads as 50 here.
float AngleDegrees(const Node& node) {
    return glm::degrees(glm::angle(node.LocalRotation()));
}

// Returns copies in child order, so a snapshot taken at rest can be compared with a later one
// after the belt has moved the slats themselves.
std::vector<float> SlatPositions(const Node& platform) {
    std::vector<float> x;
    for (const auto& slat : platform.Children())
        x.push_back(slat->LocalPosition().x);
    return x;
}

// The authored workbenches, built at level 1 with their bodies, each fed one product's pieces.
class WorkbenchAnimationTest : public AuthoredBuildsTest {
protected:
    // Uses EXPECT with an early null return because gtest's ASSERT macros cannot leave a function
    // that returns a value. Callers therefore assert on the result before using it.
    template <class W>
    W* Working(BuildType type) {
        auto* host = LoadAt<WorkbenchBuild>(type, 1);
        EXPECT_NE(host, nullptr);
        auto* workbench = host ? dynamic_cast<W*>(host->workbench) : nullptr;
        EXPECT_NE(workbench, nullptr);
        if (!workbench) return nullptr;
        Run(1.0f);  // the building rises into its body
        body = host->CurrencyBuildBody;
        EXPECT_TRUE(body && body->RotateObject) << "a body with its moving part";
        if (!body || !body->RotateObject) return nullptr;
        workbench->collectByTouch = false;
        // Exactly one product's worth, which is why the tests expect a crafted count of 1 and an
        // idle machine afterwards.
        workbench->AddResource(workbench->needForOneResource);
        return workbench;
    }
    // The body that stood when Working ran. It is not updated by a level-up, so after one it may
    // be compared as an address but not followed.
    BuildBody* body = nullptr;
};

TEST_F(WorkbenchAnimationTest, EveryBuiltLevelNamesTheMovingPartsOfItsBody) {
    struct Case {
        BuildType type;
        bool platform;
    };
    const Case cases[] = {{BuildType::Workbench_Wood, true},
                          {BuildType::Workbench_Metal, false},
                          {BuildType::Workbench_Brick, true}};
    for (const Case& c : cases) {
        const BuildPreset* preset = data.buildsStorage.GetBuildPreset(c.type);
        ASSERT_NE(preset, nullptr);
        // Entry 0 is passed over because only built levels need moving parts: a list of four
        // bodies is checked at 1, 2 and 3.
        for (int level = 1; level < static_cast<int>(preset->buildBody.size()); ++level) {
            SCOPED_TRACE(preset->buildBody[level]);
            Node* made = bodies->CreateBody(preset->buildBody[level], root);
            ASSERT_NE(made, nullptr);
            auto* parts = made->GetComponent<BuildBody>();
            ASSERT_NE(parts, nullptr);
            ASSERT_NE(parts->RotateObject, nullptr);
            EXPECT_TRUE(HasVisiblePart(*parts->RotateObject));
            if (c.platform) {
                ASSERT_NE(parts->MeshRendererPlatfrom, nullptr);
                EXPECT_GE(parts->MeshRendererPlatfrom->Children().size(), 2u) << "slats that show it run";
            }
        }
    }
}

TEST_F(WorkbenchAnimationTest, TheSawSpinsRunsItsBeltAndCarriesThePieceThroughWhileItCuts) {
    auto* saw = Working<WorkbenchPlank>(BuildType::Workbench_Wood);
    ASSERT_NE(saw, nullptr);
    ASSERT_NE(saw->workbenchResourceMover, nullptr);
    WorkbenchResourceMover& mover = *saw->workbenchResourceMover;
    ASSERT_NE(mover.inputVisual, nullptr);
    ASSERT_NE(mover.outputVisual, nullptr);
    EXPECT_TRUE(HasVisiblePart(*mover.inputVisual));
    // Taken before any time runs after the feeding, so that a difference later can only come from
    // the belt.
    const std::vector<float> slatsAtRest = SlatPositions(*body->MeshRendererPlatfrom);
    const float t = saw->CraftingTime();

    Run(0.5f);
    EXPECT_TRUE(saw->craftProcess);
    EXPECT_TRUE(saw->particleWork->ActiveInHierarchy()) << "shavings while it cuts";
    EXPECT_GT(AngleDegrees(*body->RotateObject), 1.0f);
    EXPECT_NE(SlatPositions(*body->MeshRendererPlatfrom), slatsAtRest);
    EXPECT_TRUE(mover.movePivotTransform->ActiveSelf());
    EXPECT_TRUE(mover.inputVisual->ActiveSelf());
    const glm::vec3 early = mover.movePivotTransform->LocalPosition();
    EXPECT_GT(glm::distance(early, mover.localMovePointStart), 0.01f);

    // With the 0.5 s already run this stands at half the crafting time plus 0.8 s, late enough for
    // the input visual to have been swapped for the output one.
    Run(t * 0.5f + 0.3f);
    EXPECT_TRUE(mover.outputVisual->ActiveSelf()) << "past the blade the piece is the product";
    EXPECT_FALSE(mover.inputVisual->ActiveSelf());

    // Now one and a half crafting times plus 0.8 s have passed. Only one product was fed, so the
    // machine must have stopped and hidden both the piece and the shavings.
    Run(t);
    EXPECT_FALSE(saw->craftProcess);
    EXPECT_FALSE(saw->particleWork->ActiveSelf());
    EXPECT_FALSE(mover.movePivotTransform->ActiveSelf());
    EXPECT_EQ(saw->GetResourceCrafted(), 1);
}

TEST_F(WorkbenchAnimationTest, ALevelUpWhileTheBeltRunsReplacesTheBodyCleanly) {
    auto* saw = Working<WorkbenchPlank>(BuildType::Workbench_Wood);
    ASSERT_NE(saw, nullptr);
    Run(0.5f);
    // Comes half a second into the work, so the piece is still being cut when its body is
    // replaced. The count at the end shows that the piece was not lost.
    saw->workbenchBuild->LevelUp(2);
    Run(saw->CraftingTime() + 1.0f);  // the old body, whose belt was running, is gone
    EXPECT_NE(saw->workbenchBuild->CurrencyBuildBody, body);
    EXPECT_EQ(saw->GetResourceCrafted(), 1);
}

TEST_F(WorkbenchAnimationTest, ThePressStrikesThePieceWithItsHammerAndChipsFly) {
    std::vector<glm::vec3> chips;
    // Listens before the press is fed, so that no strike is missed, and keeps only the rock chips.
    // The fixture's address is the key by which the handler is removed at the end.
    ParticleControllerEvents::PlayParticleAction.Add(this, [&](glm::vec3 at, ParticleType type) {
        if (type == ParticleType::RockHit) chips.push_back(at);
    });
    auto* press = Working<WorkbenchBrick>(BuildType::Workbench_Brick);
    ASSERT_NE(press, nullptr);
    ASSERT_NE(press->workbenchResourceMover, nullptr);
    const WorkbenchResourceMover& mover = *press->workbenchResourceMover;
    // The mover keeps this point in its own local space, while the chips are reported in world
    // space.
    const glm::vec3 underTheHammer = mover.GetNode().TransformPoint(mover.localMovePointCrafted);
    const float t = press->CraftingTime();
    float widest = 0.0f;
    // Steps single frames because the hammer's widest swing is a brief peak that a longer run
    // would jump over. The span ends half a second past the middle of the craft, by which time one
    // strike is expected.
    for (float s = 0.0f; s < t * 0.5f + 0.5f; s += 1.0f / 60.0f) {
        Frame();
        widest = std::max(widest, AngleDegrees(*body->RotateObject));
    }
    EXPECT_NEAR(widest, 50.0f, 1.0f);
    ASSERT_EQ(chips.size(), 1u);
    EXPECT_LT(glm::distance(chips[0], underTheHammer), 0.4f) << "at the piece under the hammer";
    ParticleControllerEvents::PlayParticleAction.Remove(this);
}

TEST_F(WorkbenchAnimationTest, TheFurnaceOpensItsLidWhileItWorks) {
    auto* furnace = Working<WorkbenchMetal>(BuildType::Workbench_Metal);
    ASSERT_NE(furnace, nullptr);
    Run(0.3f);
    // Euler angles keep the sign that AngleDegrees drops, so this also checks which way the lid
    // opens.
    const glm::vec3 open = glm::degrees(glm::eulerAngles(body->RotateObject->LocalRotation()));
    EXPECT_NEAR(open.z, -50.0f, 1.0f);
    Run(furnace->CraftingTime() + 0.5f);
    EXPECT_NEAR(AngleDegrees(*body->RotateObject), 0.0f, 1.0f) << "closed once the product is out";
    EXPECT_EQ(furnace->GetResourceCrafted(), 1);
}

}  // namespace
}  // namespace eh::test
