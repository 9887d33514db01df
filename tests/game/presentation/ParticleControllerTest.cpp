/*
 * Exercises the pooled particle effects: requests arrive through static events or direct
 * PlayParticle calls, the controller hands each to a free effect of the wanted type, and the
 * effect returns to the pool when it is done. Two clocks matter here, since a slot is held in real
 * time while its particles age in game time, and the node stays active until both have finished.
 * Most tests use a small template set with exact counts and lifetimes; the last one loads the
 * game's own data through CreatePresentationEffects.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/BillboardSet.h"
#include "engine/runtime/Scene.h"
#include "engine/runtime/Time.h"
#include "game/core/SharedAssets.h"
#include "game/presentation/HitPointController.h"
#include "game/presentation/HitPointObject.h"
#include "game/presentation/ParticleController.h"
#include "game/presentation/ParticleObject.h"
#include "game/presentation/ParticleTemplates.h"
#include "game/presentation/PresentationEffects.h"

namespace eh {
namespace {

// Every type gets a small effect: 4 particles living 0.3 s, busy 0.5 s; sparks glow (additive).
ParticleTemplates SmallTemplates() {
    ParticleTemplates templates;
    templates.particlePoolSize = 3;
    for (ParticleType type : AllValues<ParticleType>()) {
        ParticleEmitter emitter;
        // Equal minimum and maximum leave nothing to chance, so tests can expect exactly 4
        // particles and a 0.3 s life.
        emitter.count = {4.0f, 4.0f};
        emitter.lifetime = {0.3f, 0.3f};
        emitter.additive = type == ParticleType::OreDamaged;
        // The 0.5 s busy time is longer than the 0.3 s life on purpose: it lets a test tell a held
        // slot from living particles.
        templates.templates.push_back(ParticleTemplate{type, 0.5f, {emitter}});
    }
    return templates;
}

class ParticleControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        // The controller gets the address of the fixture's templates, so that member is declared
        // before scene and destroyed after it.
        controller = scene.CreateNode("ParticleController")->AddComponent<ParticleController>(&templates);
    }

    void Wait(float seconds) {
        // The small margin absorbs rounding in the summed steps, so that Wait(0.6f) makes 12 ticks
        // and not a 13th.
        for (float t = 0.0f; t < seconds - 1e-4f; t += 0.05f)
            scene.Tick(0.05f);
    }
    // Counts the busy effects of one type by adding up booleans; effects of other types and free
    // ones add 0.
    std::size_t Busy(ParticleType type) const {
        std::size_t n = 0;
        for (const ParticleObject* effect : controller->ParticleObjects())
            n += effect->IsBusy && effect->particleType == type;
        return n;
    }

    ParticleTemplates templates = SmallTemplates();
    Scene scene;
    ParticleController* controller = nullptr;
};

TEST_F(ParticleControllerTest, MakesAPoolForEveryTypeAsleepUntilPlayed) {
    for (ParticleType type : AllValues<ParticleType>())
        EXPECT_EQ(controller->PoolSize(type), 3u) << ToString(type);
    EXPECT_EQ(controller->PlayingCount(), 0u);
    for (const ParticleObject* effect : controller->ParticleObjects()) {
        EXPECT_FALSE(effect->GetNode().ActiveSelf()) << "a free effect costs nothing per frame";
        EXPECT_TRUE(effect->GetNode().IsChildOf(&controller->GetNode()));
    }
    // Inactive nodes take no part in updates, so the size of the pools does not add to the cost of
    // an idle frame.
    EXPECT_EQ(scene.UpdatingComponentCount(), 1u) << "only the controller itself wakes each frame";
}

TEST_F(ParticleControllerTest, PoolGrowsWhenEveryEffectOfTheTypeIsBusyAndNeverShrinks) {
    // With three effects in the pool, the first three requests use them up and the fourth and
    // fifth each add one, giving 5.
    for (int i = 0; i < 5; ++i)
        ParticleController::PlayParticleAction.Raise(glm::vec3(static_cast<float>(i), 0, 0),
                                                     ParticleType::RockHit);
    EXPECT_EQ(controller->PoolSize(ParticleType::RockHit), 5u);
    EXPECT_EQ(Busy(ParticleType::RockHit), 5u);
    EXPECT_EQ(controller->PoolSize(ParticleType::DamageTree), 3u) << "other types' pools are untouched";

    // Outlasts both the 0.5 s busy time and the 0.3 s particle life, so the effects are free and
    // asleep as well.
    Wait(0.6f);
    EXPECT_EQ(Busy(ParticleType::RockHit), 0u) << "busy for the effect's duration only";
    EXPECT_EQ(controller->PlayingCount(), 0u) << "finished effects go back to sleep in the pool";
    EXPECT_EQ(controller->PoolSize(ParticleType::RockHit), 5u) << "never shrinks";

    for (int i = 0; i < 5; ++i)
        controller->PlayParticle(glm::vec3(0.0f), ParticleType::RockHit);
    EXPECT_EQ(controller->PoolSize(ParticleType::RockHit), 5u) << "freed effects are reused first";
}

TEST_F(ParticleControllerTest, AnEffectStaysBusyInRealTimeAndItsParticlesRunInGameTime) {
    ParticleObject* effect = controller->PlayParticle(glm::vec3(0.0f), ParticleType::DeadSpider);
    ASSERT_NE(effect, nullptr);
    // Game time stands still from here, yet scene ticks still advance real time, which is what
    // frees the slot. The scale is global state, so it is put back below before the particles are
    // expected to finish.
    Time::timeScale = 0.0f;  // a pausing advert
    Wait(0.6f);
    EXPECT_FALSE(effect->IsBusy) << "the slot frees in real time";
    EXPECT_EQ(effect->particleSystem.ParticleCount(), 4u) << "but the particles are frozen with the game";
    EXPECT_TRUE(effect->GetNode().ActiveSelf()) << "so it keeps drawing them";
    Time::timeScale = 1.0f;
    // Seven ticks of game time, just over the 0.3 s life that had not begun to run down during the
    // pause.
    Wait(0.35f);
    EXPECT_EQ(effect->particleSystem.ParticleCount(), 0u);
    EXPECT_FALSE(effect->GetNode().ActiveSelf());
}

TEST_F(ParticleControllerTest, PlaysAtTheRequestedPlaceTurnAndColourAndDrawsBillboards) {
    ParticleController::PlayParticleRotationAction.Raise(glm::vec3(1, 2, 3), glm::vec3(0, 90, 0),
                                                         ParticleType::SpearHitGround);
    // Pools are made in type order, three apiece: the first free one of a type is at 3 × its number.
    ParticleObject* turned = controller->ParticleObjects()[3 * ToInt(ParticleType::SpearHitGround)];
    // Fails here if the pool order or the numbering of ParticleType changes, since the index above
    // depends on types being numbered from 0 without gaps.
    ASSERT_TRUE(turned->IsBusy);
    EXPECT_NEAR(glm::distance(turned->GetNode().Position(), glm::vec3(1, 2, 3)), 0.0f, 1e-5f);
    EXPECT_NEAR(turned->GetNode().EulerAngles().y, 90.0f, 1e-3f);
    ASSERT_NE(turned->alphaRenderer, nullptr);
    // No tick has run since the request, so playing must write the first sprites itself; otherwise
    // the effect would appear a frame late.
    EXPECT_EQ(turned->alphaRenderer->sprites.size(), 4u) << "sprites are written the frame it plays";
    EXPECT_EQ(turned->additiveRenderer, nullptr) << "no glow layer for an effect without one";

    ParticleObject* again = controller->PlayParticle(glm::vec3(0.0f), ParticleType::SpearHitGround);
    EXPECT_NEAR(glm::length(again->GetNode().EulerAngles()), 0.0f, 1e-3f)
        << "a plain request does not inherit a pooled effect's old turn";

    const glm::vec4 red(1, 0, 0, 1);
    ParticleController::PlayParticleWitColorAction.Raise(glm::vec3(5, 0, 0), ParticleType::OreDamaged, red);
    // The same index rule as above. OreDamaged is the one type whose emitter is additive in these
    // templates, so its sprites land in the additive renderer.
    ParticleObject* tinted = controller->ParticleObjects()[3 * ToInt(ParticleType::OreDamaged)];
    ASSERT_TRUE(tinted->IsBusy);
    ASSERT_NE(tinted->additiveRenderer, nullptr);
    ASSERT_EQ(tinted->additiveRenderer->sprites.size(), 4u);
    for (const Sprite& s : tinted->additiveRenderer->sprites)
        EXPECT_EQ(glm::vec3(s.color), glm::vec3(red));
}

TEST_F(ParticleControllerTest, WithNothingDrawnNoSpritesAreWrittenButTheEffectRunsTheSame) {
    // Whether visuals are shown, and how many sprites the effect should then hold while its 4
    // particles live.
    struct Case {
        bool shown;
        std::size_t sprites;
    };
    // Both cases share one controller, so each pass runs its effect to the end before the next
    // begins.
    for (const Case c : {Case{true, 4u}, Case{false, 0u}}) {
        scene.SetVisualsShown(c.shown);
        ParticleObject* effect = controller->PlayParticle(glm::vec3(0.0f), ParticleType::OreDamaged);
        ASSERT_NE(effect, nullptr);
        // Short of the 0.3 s life, so all 4 particles must still be there whether or not they are
        // drawn.
        Wait(0.1f);
        ASSERT_NE(effect->additiveRenderer, nullptr);
        EXPECT_EQ(effect->additiveRenderer->sprites.size(), c.sprites) << "shown " << c.shown;
        EXPECT_EQ(effect->particleSystem.ParticleCount(), 4u) << "the particles live on either way";
        EXPECT_TRUE(effect->IsBusy);
        // Brings the total to 0.6 s, past the 0.5 s busy time, in both cases.
        Wait(0.5f);
        EXPECT_FALSE(effect->IsBusy);
        EXPECT_FALSE(effect->GetNode().ActiveSelf()) << "and finish at the same time";
    }
}

TEST_F(ParticleControllerTest, IgnoresRequestsWhileDisabled) {
    // The events are static and can be raised at any time, so a disabled controller has to let
    // them pass without queuing them.
    controller->GetNode().SetActive(false);
    ParticleController::PlayParticleAction.Raise(glm::vec3(0.0f), ParticleType::RockHit);
    EXPECT_EQ(Busy(ParticleType::RockHit), 0u);
    controller->GetNode().SetActive(true);
    ParticleController::PlayParticleAction.Raise(glm::vec3(0.0f), ParticleType::RockHit);
    // Exactly 1 shows two things: the request made while disabled was not kept, and waking the
    // controller did not make it answer each event twice.
    EXPECT_EQ(Busy(ParticleType::RockHit), 1u);
}

TEST(ParticleControllerWithoutTemplatesTest, PlaysNothingUntilItGetsTemplates) {
    Scene scene;
    auto* controller = scene.CreateNode("ParticleController")->AddComponent<ParticleController>();
    // Callers must be ready for a null result: without templates there is no pool to take an
    // effect from.
    EXPECT_EQ(controller->PlayParticle(glm::vec3(0.0f), ParticleType::RockHit), nullptr);
    EXPECT_TRUE(controller->ParticleObjects().empty());

    // Handed over as a shared pointer, because these templates are built on the spot and no
    // fixture member keeps them alive.
    controller->SetTemplates(std::make_shared<const ParticleTemplates>(SmallTemplates()));
    EXPECT_EQ(controller->PoolSize(ParticleType::RockHit), 3u) << "templates given late still make the pools";
    EXPECT_NE(controller->PlayParticle(glm::vec3(0.0f), ParticleType::RockHit), nullptr);
}

TEST(PresentationEffectsTest, CreatesBothControllersWithTheGamesEffects) {
    Time::Reset();
    Scene scene;
    Node* game = scene.CreateNode("Game");
    // Both controllers are placed under the given parent node, where the lookups below find them
    // by name.
    CreatePresentationEffects(scene, game, SharedAssets{}, EH_DATA_DIR);
    auto* particles = game->Find("ParticleController")->GetComponent<ParticleController>();
    auto* hitPoints = game->Find("HitPointController")->GetComponent<HitPointController>();
    ASSERT_NE(particles, nullptr);
    ASSERT_NE(hitPoints, nullptr);
    EXPECT_EQ(particles->PoolSize(ParticleType::StandLevelDown), 10u);
    EXPECT_EQ(hitPoints->HitPointObjects().size(), 10u);

    ParticleController::PlayParticleAction.Raise(glm::vec3(0.0f), ParticleType::ChangeLevelTool);
    HitPointController::PlayHitPointAction.Raise(glm::vec3(0.0f), -4, glm::vec4(1, 0, 0, 1), "icon_health");
    EXPECT_EQ(particles->PlayingCount(), 1u);
    // The amount is shown with its sign, and the first object in the pool serves the first
    // request.
    EXPECT_EQ(hitPoints->HitPointObjects()[0]->text, "-4");
    // 240 frames at 60 per second make 4 s, enough for an effect whose slot is held for 3 s at
    // most.
    for (int frame = 0; frame < 240; ++frame)
        scene.Tick(1.0f / 60.0f);
    EXPECT_EQ(particles->PlayingCount(), 0u) << "every authored effect ends within a few seconds";
}

}  // namespace
}  // namespace eh
