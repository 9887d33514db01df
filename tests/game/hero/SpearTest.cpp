/*
 * Checks a spear from the throw to its return to the pool: what it hits, where it sticks, how much
 * damage it deals and how the pool grows and takes spears back. The Spears fixture adds a separate
 * thrower with the hero's fittings but its reach switched off, so spears fly only when a test
 * calls Shoot. Tests throw, run frames until the spear is Used, and then often wait out
 * kVanishSeconds to see it come back. Particles records the effects that tell a body hit from a
 * ground hit.
 */
#include <gtest/gtest.h>

#include "CombatTestScene.h"
#include "game/core/ParticleControllerEvents.h"

namespace eh::test {
namespace {

// Records the particle effects raised while it lives.
struct Particles {
    Particles() {
        ParticleControllerEvents::PlayParticleAction.Add(
            this, [this](glm::vec3, ParticleType type) { played.push_back(type); });
    }
    // Uses the same key as the registration; without it the event would go on calling into a
    // destroyed recorder.
    ~Particles() { ParticleControllerEvents::PlayParticleAction.Remove(this); }
    int Count(ParticleType type) const {
        return static_cast<int>(std::count(played.begin(), played.end(), type));
    }
    std::vector<ParticleType> played;
};

// A thrower at the origin that the test aims by hand: the hero stands far away and the thrower has
// no reach sphere of its own.
class Spears : public ::testing::Test, public CombatTestScene {
protected:
    void SetUp() override {
        // Far beyond the hero's reach of 6, so its own attacker does not throw at monsters placed
        // near the origin.
        hero->SetPosition({0, 0, -50});
        Node* n = scene.CreateNode("Thrower");
        n->SetActive(false);
        thrower = AddWired<Attacker>(*n, assets);
        SetUpAttacker(*thrower, *n, AttackerType::Tower);
        // Switched off before the thrower wakes, so it does not pick targets by itself.
        thrower->detectorCollider->GetNode().SetActive(false);
        // Differs from the hero's 7, so a loss of 9 can be told apart from one of the hero's
        // blows.
        thrower->ShootDamage = 9;
        n->SetActive(true);
        Advance(0.05f);  // its first frame makes the pool
    }
    Spear* Throw(FakeEnemy* at, int level = 0) {
        thrower->Shoot(&at->GetNode(), level);
        return LastThrown();
    }
    Spear* LastThrown() const {
        // Walks the pool in its own order and keeps the last busy spear, or null when there is
        // none. That is the one just thrown as long as a test has a single spear out at a time.
        Spear* last = nullptr;
        for (Spear* s : thrower->spearPool.spears)
            if (s->IsBusy) last = s;
        return last;
    }
    Node* Container() const {
        // Without a LocationController in the registry the container is found by name in the
        // scene; with one, this gives null.
        return registry.LocationController ? nullptr : scene.FindNode("SpearParentContainer");
    }

    Attacker* thrower = nullptr;
};

TEST_F(Spears, AHitStickingIntoTheNearestBoneDealsTheDamageUnlessTheThrowerIsNone) {
    struct Case {
        const char* what;
        AttackerType type;
        std::vector<glm::vec3> bones;
        int damage;
        int stuckInBone;  // -1: in no bone
    };
    // The monster stands at z = 5, so bones at offsets 0.4 and -0.4 lie at 5.4 and 4.6, and a
    // spear from the origin comes nearer to the second, index 1. Bones 0.3 to either side are
    // equally far, and the first in the list wins.
    const Case cases[] = {
        {"nearest of two bones", AttackerType::Tower, {{0, 0.5f, 0.4f}, {0, 0.5f, -0.4f}}, 9, 1},
        {"equally near: the first", AttackerType::Tower, {{0.3f, 0.5f, 0}, {-0.3f, 0.5f, 0}}, 9, 0},
        {"no bones", AttackerType::Tower, {}, 9, -1},
        {"thrower None sticks without damage", AttackerType::None, {{0, 0.5f, 0}}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        thrower->AttackerType = c.type;
        FakeEnemy* monster = AddMonster({0, 0, 5}, 100, c.bones);
        // A new recorder for each case starts the counts at zero.
        Particles particles;
        Spear* spear = Throw(monster);
        ASSERT_TRUE(RunUntil([&] { return spear->Used; }, 3.0f));
        EXPECT_EQ(100 - monster->Health(), c.damage);
        // The hit effect is expected even from a None thrower, whose spear sticks but takes no
        // health.
        EXPECT_EQ(particles.Count(ParticleType::SpiderDamaged), 1);
        EXPECT_EQ(particles.Count(ParticleType::SpearHitGround), 0);
        Node* parent = spear->GetNode().Parent();
        EXPECT_EQ(parent, c.stuckInBone < 0 ? Container() : monster->bones[c.stuckInBone]);
        // The extra 0.1 s leaves a few frames for the spear to be hidden and moved back after its
        // time is up.
        Advance(Spear::kVanishSeconds + 0.1f);
        EXPECT_FALSE(spear->IsBusy);
        EXPECT_FALSE(spear->GetNode().ActiveSelf());
        EXPECT_EQ(spear->GetNode().Parent(), Container()) << "back in the location's container";
        // The next monster is placed on the same spot, so this one is put away or it could catch
        // the next spear.
        monster->GetNode().SetActive(false);
    }
}

TEST_F(Spears, AMonsterThatDiesBeforeTheSpearArrivesGetsASpearBesideIt) {
    FakeEnemy* monster = AddMonster({0, 0, 5});
    Particles particles;
    Spear* spear = Throw(monster);
    // Killed while the spear is in the air and by no one, so the thrower must not be credited with
    // the kill.
    monster->stats->Damage(100, nullptr);
    ASSERT_TRUE(RunUntil([&] { return spear->Used; }, 3.0f));
    EXPECT_EQ(particles.Count(ParticleType::SpearHitGround), 1);
    EXPECT_EQ(particles.Count(ParticleType::SpiderDamaged), 0);
    EXPECT_LE(glm::distance(spear->GetNode().Position(), monster->GetNode().Position()),
              Spear::kLandingDistance);
    EXPECT_EQ(spear->GetNode().Parent(), Container());
    EXPECT_EQ(thrower->kills, 0);
}

TEST_F(Spears, ASpearPassingThroughAnotherMonsterHitsThatOneFirst) {
    // Body spheres span heights 0 to 1, so a level flight at 0.5 meets the nearer monster at z = 3
    // before the target at z = 6.
    thrower->shootCurveY = AnimationCurve::Constant(0.5f);  // straight through the bodies
    FakeEnemy* target = AddMonster({0, 0, 6});
    FakeEnemy* inTheWay = AddMonster({0, 0, 3});
    Spear* spear = Throw(target);
    ASSERT_TRUE(RunUntil([&] { return spear->Used; }, 3.0f));
    EXPECT_EQ(inTheWay->Health(), 100 - 9);
    EXPECT_EQ(target->Health(), 100);
}

TEST_F(Spears, MoreThanTwentyInTheAirGrowThePoolForGood) {
    // The health far exceeds the 25 * 9 = 225 the spears deal, so the monster outlives them all
    // and each hit can be counted.
    FakeEnemy* monster = AddMonster({0, 0, 5}, 100000);
    ASSERT_EQ(thrower->spearPool.spears.size(), 20u);
    // All throws happen without a frame between them, so no spear can come back in time: 20 are
    // taken from the pool and 5 are added.
    for (int i = 0; i < 25; ++i)
        thrower->Shoot(&monster->GetNode(), 0);
    EXPECT_EQ(thrower->spearPool.spears.size(), 25u);
    Advance(5.0f);
    for (Spear* s : thrower->spearPool.spears)
        EXPECT_FALSE(s->IsBusy);
    EXPECT_EQ(monster->Health(), 100000 - 25 * 9) << "every one of them hit";
    // With all 25 free again, one more throw reuses a spear and the size stays the same.
    thrower->Shoot(&monster->GetNode(), 0);
    EXPECT_EQ(thrower->spearPool.spears.size(), 25u);
}

TEST_F(Spears, TheThrowShowsTheModelOfItsLevelTheLastBeyondTheList) {
    FakeEnemy* monster = AddMonster({0, 0, 5});
    for (int level : {0, 2, 3, 9}) {
        SCOPED_TRACE(level);
        Spear* spear = Throw(monster, level);
        // Level 9 lies past the end of the list, so it falls back to the last model's index.
        const int shown = std::min(level, static_cast<int>(spear->spearLevels.size()) - 1);
        for (int i = 0; i < static_cast<int>(spear->spearLevels.size()); ++i)
            EXPECT_EQ(spear->spearLevels[i]->ActiveSelf(), i == shown);
        // Long enough for the spear to land, vanish and be free before the next throw.
        Advance(4.0f);
    }
}

TEST_F(Spears, ASpearLeftInAMonsterPutAwayComesBackToThePool) {
    FakeEnemy* monster = AddMonster({0, 0, 5}, 100, {{0, 0.5f, 0}});
    Spear* spear = Throw(monster);
    ASSERT_TRUE(RunUntil([&] { return spear->Used; }, 3.0f));
    monster->GetNode().SetActive(false);  // into the monsters' pool, spear and all
    Advance(Spear::kVanishSeconds + 0.1f);
    EXPECT_TRUE(spear->Stranded());
    // The request for a free spear is what takes the stranded one back, so the checks on IsBusy
    // and the parent have to come after it.
    EXPECT_EQ(thrower->spearPool.GetFreeSpear(), thrower->spearPool.spears.front());
    for (Spear* s : thrower->spearPool.spears)
        EXPECT_FALSE(s->IsBusy);
    EXPECT_EQ(spear->GetNode().Parent(), Container());
}

}  // namespace
}  // namespace eh::test
