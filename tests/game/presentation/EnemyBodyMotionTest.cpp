/*
 * Ticks authored monster bodies at 60 frames a second and judges the procedural motion by the
 * local transforms of their nodes. The animator on the parent monster node is the input: tests set
 * its state, trigger or death, and the motion component on the body answers with walking, lunging,
 * toppling or rising. The parameterised tests run for each listed template, while two separate
 * tests cover death and release within one frame and the start-up check of the catalogue.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/runtime/Node.h"
#include "engine/runtime/Scene.h"
#include "engine/runtime/Time.h"
#include "engine/storage/DataNode.h"
#include "game/boot/BodyFactory.h"
#include "game/core/IBodyFactory.h"
#include "game/core/SceneBuilder.h"
#include "game/core/SharedAssets.h"
#include "game/hero/AnimationController.h"
#include "game/presentation/EnemyBodyMotion.h"

namespace eh {
namespace {

// Every monster body of the catalogue, built from its authored template under a monster node that
// has the animator, as the monster code builds it.
class EnemyBodyMotionTest : public ::testing::TestWithParam<const char*> {
protected:
    // Runs once, before the first template is built; the tests outside this fixture call it
    // themselves.
    static void SetUpTestSuite() { RegisterAllKinds(); }

    void SetUp() override {
        Time::Reset();
        monster = scene.CreateNode("Monster");
        // The animator is on the monster before the body is built under it, since the motion takes
        // its cues from there.
        animation = monster->AddComponent<AnimationController>();
        SceneBuilder builder(scene, EH_DATA_DIR);
        body = builder.BuildTemplate(EnemyBodyTemplate(GetParam()), monster);
        // References are resolved once the whole template stands, and before the first tick uses
        // them.
        builder.ResolveReferences();
        motion = body->GetComponent<EnemyBodyMotion>();
        ASSERT_NE(motion, nullptr);
        Run(0.1f);
    }
    void Run(float seconds) {
        for (float t = 0.0f; t < seconds - 1e-4f; t += 1.0f / 60.0f)
            scene.Tick(1.0f / 60.0f);
    }
    // The local transforms of every node inside the body (the root's own excluded).
    std::vector<glm::mat4> Pose() const {
        std::vector<glm::mat4> pose;
        Collect(*body, pose);
        return pose;
    }
    static void Collect(const Node& node, std::vector<glm::mat4>& pose) {
        for (const auto& child : node.Children()) {
            pose.push_back(glm::translate(glm::mat4(1.0f), child->LocalPosition()) *
                           glm::mat4_cast(child->LocalRotation()));
            Collect(*child, pose);
        }
    }
    // Returns the largest distance between matching matrix columns. A node shifted by 0.05 gives
    // 0.05 through its translation column, and a quarter turn gives about 1.41 through a turned
    // axis. Both poses must come from the same tree, because b is indexed by the size of a; empty
    // poses give 0.
    static float Difference(const std::vector<glm::mat4>& a, const std::vector<glm::mat4>& b) {
        float most = 0.0f;
        for (std::size_t i = 0; i < a.size(); ++i)
            for (int c = 0; c < 4; ++c)
                most = std::max(most, glm::length(a[i][c] - b[i][c]));
        return most;
    }
    // Gives the largest turn, in radians, among the named parts. Bodies need not have all of these
    // parts, so missing ones are skipped, and the result is 0 if none is found.
    float LegOrBodyTurn() const {
        float most = 0.0f;
        for (const char* part : {"LegFL", "LegL", "Tail0", "Body"})
            if (const Node* node = body->Find(part)) most = std::max(most, glm::angle(node->LocalRotation()));
        return most;
    }

    Scene scene;
    Node* monster = nullptr;
    Node* body = nullptr;
    AnimationController* animation = nullptr;
    EnemyBodyMotion* motion = nullptr;
};

TEST_P(EnemyBodyMotionTest, AWalkingBodyMovesItsLimbsAndNeverItsRoot) {
    const glm::vec3 rootAt = body->LocalPosition();
    const glm::quat rootTurn = body->LocalRotation();
    animation->SetState(1.0f);
    std::vector<std::vector<glm::mat4>> poses;
    // Each pass runs eight ticks, about 0.13 s, so the six poses span 0.8 s. Comparing several
    // with the first keeps one that lands on the same phase of the walk from hiding the motion.
    for (int i = 0; i < 6; ++i) {
        Run(0.13f);
        poses.push_back(Pose());
    }
    float moved = 0.0f;
    for (std::size_t i = 1; i < poses.size(); ++i)
        moved = std::max(moved, Difference(poses[0], poses[i]));
    EXPECT_GT(moved, 0.05f) << "the walk cycle shows";
    EXPECT_EQ(body->LocalPosition(), rootAt) << "rising and burrowing move the root: the motion leaves it";
    EXPECT_EQ(body->LocalRotation(), rootTurn);
}

TEST_P(EnemyBodyMotionTest, ABiteLungesWithoutTakingTheTrigger) {
    const Node* pose = body->Find("Body");
    ASSERT_NE(pose, nullptr);
    const float restZ = pose->LocalPosition().z;
    animation->animator.SetTrigger(Animator::StringToHash("Attack"));
    float furthest = restZ;
    // One tick a pass for half a second, keeping the maximum, so the peak of the lunge is caught
    // whichever frame it falls on.
    for (int i = 0; i < 30; ++i) {
        Run(1.0f / 60.0f);
        furthest = std::max(furthest, pose->LocalPosition().z);
    }
    EXPECT_GT(furthest - restZ, 0.1f) << "the body darts forward";
    // The motion reads the trigger without consuming it; otherwise other code waiting for the same
    // trigger would miss the attack.
    EXPECT_TRUE(animation->animator.IsTriggerSet(Animator::StringToHash("Attack")));
    Run(1.0f);
    EXPECT_NEAR(pose->LocalPosition().z, restZ, 1e-3f) << "and draws back";
}

TEST_P(EnemyBodyMotionTest, ADeadBodyTopplesStaysDownAndRisesAtTheNextRelease) {
    animation->SetState(1.0f);
    Run(0.5f);
    animation->Death();
    Run(1.5f);
    EXPECT_TRUE(motion->Dead());
    // The turn is read from legs, tail and body alike. Above 60 degrees counts as toppled and
    // below 20 as standing, which leaves room for small movements of a standing body.
    EXPECT_GT(LegOrBodyTurn(), glm::radians(60.0f)) << "it lies toppled";
    // Taken after the fall has ended, so any later difference would be a corpse still moving.
    const std::vector<glm::mat4> down = Pose();
    Run(2.0f);
    EXPECT_LT(Difference(down, Pose()), 1e-5f) << "a dead body lies still";

    animation->ResetState();  // the next release
    animation->PrepareAnimationEnemy();
    Run(0.1f);
    EXPECT_FALSE(motion->Dead());
    EXPECT_LT(LegOrBodyTurn(), glm::radians(20.0f)) << "back on its feet";
}

INSTANTIATE_TEST_SUITE_P(EveryKind, EnemyBodyMotionTest,
                         ::testing::Values("enemy_cat", "enemy_dog", "enemy_hagi", "enemy_horse",
                                           "enemy_house", "enemy_siren", "enemy_siren_boss"));

// A death and the next release in the same frame (a body reserved and released at once) leave the
// body standing; a death alone, even before the body's first frame, leaves it lying.
TEST(EnemyBodyMotionRebindTest, ReadsDeathAndReleaseFromTheAnimatorsCounts) {
    RegisterAllKinds();
    struct Case {
        const char* name;
        bool releaseAfter;
        bool dead;
    };
    for (const Case& c : {Case{"death alone", false, true}, Case{"death then release", true, false}}) {
        Scene scene;
        Node* monster = scene.CreateNode("Monster");
        auto* animation = monster->AddComponent<AnimationController>();
        SceneBuilder builder(scene, EH_DATA_DIR);
        Node* body = builder.BuildTemplate(EnemyBodyTemplate("enemy_cat"), monster);
        builder.ResolveReferences();
        animation->Death();
        if (c.releaseAfter) animation->ResetState();
        // This is the body's first frame, and both calls are already over. The motion has to work
        // out the outcome from what the animator recorded, since it saw neither happen.
        scene.Tick(1.0f / 60.0f);
        EXPECT_EQ(body->GetComponent<EnemyBodyMotion>()->Dead(), c.dead) << c.name;
    }
}

// Start-up refuses a monster catalogue whose body lacks what the monster code looks up.
TEST(EnemyBodyCheckTest, EveryAuthoredBodyPassesAndAWrongOneIsNamed) {
    RegisterAllKinds();
    Scene scene;
    Node* parent = scene.CreateNode("Check");
    SharedAssets assets;
    BodyFactory factory(EH_DATA_DIR, assets);
    // The shipped catalogue has to pass as a whole before the broken ones are tried.
    EXPECT_NO_THROW(factory.CheckEveryEnemyBody(
        DataNode::LoadFile(std::string(EH_DATA_DIR) + "/config/enemies.json"), *parent));
    struct Case {
        const char* entry;
        const char* problem;
    };
    // Each entry breaks one thing: a template that is absent, one that exists but is no monster
    // body, and a real body that lacks a part its EnemyType asks for.
    const Case cases[] = {
        {R"({"EnemyType": "Cat", "Template": "enemy_lynx"})", "does not exist"},
        {R"({"EnemyType": "Cat", "Template": "../builds/fireplace_1"})", "no EnemyBodyMotion"},
        {R"({"EnemyType": "House", "Template": "enemy_cat"})", "HeadHorse"},
    };
    for (const Case& c : cases) {
        // The entry is wrapped as the only element of the array, so the error must point at index
        // 0. The file name passed here is just the label that the error repeats.
        const DataNode catalogue =
            DataNode::Parse(std::string(R"({"enemies": [)") + c.entry + "]}", "config/enemies.json");
        try {
            factory.CheckEveryEnemyBody(catalogue, *parent);
            // Reached only when the check did not throw.
            ADD_FAILURE() << "accepted " << c.entry;
        } catch (const DataError& e) {
            EXPECT_EQ(e.File(), "config/enemies.json");
            EXPECT_EQ(e.Path(), "/enemies/0/Template");
            EXPECT_NE(std::string(e.what()).find(c.problem), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace eh
