/*
 * Checks the particle configuration from both sides: the game's own particles.json must cover
 * every ParticleType and every named scene effect, and small made-up files must be refused with an
 * error that tells the file, the JSON path and the problem. FileWith builds those files as text,
 * which goes through DataNode::Parse and then ParticleTemplates::FromData, the same checks a valid
 * file has to pass. The last test covers the busy time and particle count worked out from the
 * emitters.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/storage/DataNode.h"
#include "game/presentation/ParticleTemplates.h"

namespace eh {
namespace {

TEST(ParticleTemplatesTest, TheGameAuthorsALivelyEffectForEveryParticleType) {
    const ParticleTemplates templates =
        ParticleTemplates::LoadFile(std::string(EH_DATA_DIR) + "/config/particles.json");
    EXPECT_GE(templates.particlePoolSize, 1);
    // Walks the enum and not the file, so a type added to ParticleType without an effect in the
    // data fails here by name.
    for (ParticleType type : AllValues<ParticleType>()) {
        const ParticleTemplate* t = templates.Get(type);
        ASSERT_NE(t, nullptr) << ToString(type);
        EXPECT_EQ(t->particleType, type);
        EXPECT_GT(t->MaxParticles(), 0) << ToString(type);
        EXPECT_GT(t->duration, 0.0f) << ToString(type);
        EXPECT_LE(t->duration, 3.0f) << ToString(type) << ": a hit effect should not hold its slot for long";
    }
    // Scene effects are looked up by name and have no enum, so SceneEffects::All is the list that
    // the data must satisfy.
    for (std::string_view name : SceneEffects::All) {
        const ParticleTemplate* t = templates.GetSceneEffect(name);
        ASSERT_NE(t, nullptr) << name;
        EXPECT_GT(t->MaxParticles(), 0) << name;
    }
}

// A bare member without outer braces, because FileWith sets it into the top-level object after the
// effects.
const char* const kSceneEffects =
    R"("sceneEffects": [{"name": "BuildLevelUp", "emitters": [{"count": 3, "lifetime": 0.5}]},
                        {"name": "WorkbenchShavings", "emitters": [{"count": 3, "lifetime": 0.5}]},
                        {"name": "MonsterDust", "emitters": [{"count": 3, "lifetime": 0.5}]},
                        {"name": "HorseBlood", "emitters": [{"count": 3, "lifetime": 0.5}]},
                        {"name": "FireplaceFlame", "emitters": [{"count": 3, "lifetime": 0.5}]}])";

// The smallest file that loads, with one effect changed by `effect0` (a JSON object's members) and
// the scene effects `sceneEffects`.
std::string FileWith(const std::string& effect0, const std::string& sceneEffects = kSceneEffects) {
    // effect0 takes the place of the first ParticleType, which the loop below therefore skips;
    // each other type gets one plain emitter. The cases write DamageTree there, so they rely on it
    // being first in the enum.
    std::string text = R"({"effects": [)" + effect0;
    bool first = true;
    for (ParticleType type : AllValues<ParticleType>()) {
        if (first) {
            first = false;
            continue;
        }
        text += R"(, {"ParticleType": ")" + std::string(ToString(type)) +
                R"(", "emitters": [{"count": 3, "lifetime": 0.5}]})";
    }
    return text + "], " + sceneEffects + "}";
}

TEST(ParticleTemplatesTest, FaultsNameTheFileAndThePlace) {
    const std::string valid =
        R"({"ParticleType": "DamageTree", "emitters": [{"count": 3, "lifetime": 0.5}]})";
    // The unchanged file has to load; otherwise a case below could fail for a reason other than
    // the one it plants.
    ASSERT_NO_THROW(ParticleTemplates::FromData(DataNode::Parse(FileWith(valid), "particles.json")));

    struct Case {
        // path and problem are searched for as parts of the error's path and message, so the rest
        // of the wording may change freely.
        std::string effect;
        std::string path;
        std::string problem;
        // Most cases plant their fault in the effects and keep this default; the last three keep a
        // valid effect and replace the scene effects.
        std::string sceneEffects = kSceneEffects;
    };
    // One fault per case, covering an unknown type or sprite name, an empty emitter list, a
    // reversed range, an unknown key, a negative value, and missing or doubled entries. An unknown
    // key is reported at the object holding it, as with colour, while a bad value is reported at
    // its own path. A name used twice is reported at the second use, hence index 1.
    const Case cases[] = {
        {R"({"ParticleType": "Fireworks", "emitters": [{"count": 3, "lifetime": 0.5}]})",
         "/effects/0/ParticleType", "Fireworks"},
        {R"({"ParticleType": "DamageTree", "emitters": []})", "/effects/0/emitters", "at least one emitter"},
        {R"({"ParticleType": "DamageTree", "emitters": [{"count": [5, 2], "lifetime": 0.5}]})",
         "/effects/0/emitters/0/count", "min is above max"},
        {R"({"ParticleType": "DamageTree", "emitters": [{"count": 3, "lifetime": 0.5, "sprite": "Star"}]})",
         "/effects/0/emitters/0/sprite", "Star"},
        {R"({"ParticleType": "DamageTree", "emitters": [{"count": 3, "lifetime": 0.5, "colour": "#fff"}]})",
         "/effects/0/emitters/0", "colour"},
        {R"({"ParticleType": "DamageTree", "emitters": [{"count": 3, "lifetime": 0.5, "drag": -1}]})",
         "/effects/0/emitters/0/drag", "negative"},
        {R"({"ParticleType": "RockHit", "emitters": [{"count": 3, "lifetime": 0.5}]})", "/effects/",
         "RockHit"},  // RockHit twice, DamageTree missing
        {valid, "/sceneEffects", "WorkbenchShavings",
         R"("sceneEffects": [{"name": "BuildLevelUp", "emitters": [{"count": 3, "lifetime": 0.5}]}])"},
        {valid, "/sceneEffects", "HorseBlood",
         R"("sceneEffects": [{"name": "BuildLevelUp", "emitters": [{"count": 3, "lifetime": 0.5}]},
                             {"name": "WorkbenchShavings", "emitters": [{"count": 3, "lifetime": 0.5}]},
                             {"name": "MonsterDust", "emitters": [{"count": 3, "lifetime": 0.5}]}])"},
        {valid, "/sceneEffects/1/name", "second",
         R"("sceneEffects": [{"name": "BuildLevelUp", "emitters": [{"count": 3, "lifetime": 0.5}]},
                             {"name": "BuildLevelUp", "emitters": [{"count": 3, "lifetime": 0.5}]}])"},
    };
    for (const Case& c : cases) {
        try {
            ParticleTemplates::FromData(
                DataNode::Parse(FileWith(c.effect, c.sceneEffects), "particles.json"));
            // Reached only when FromData accepted the faulty file.
            ADD_FAILURE() << "accepted " << c.effect << c.sceneEffects;
        } catch (const DataError& e) {
            // The name is the one given to Parse; no such file is read, since the text is passed
            // in directly.
            EXPECT_EQ(e.File(), "particles.json");
            EXPECT_NE(e.Path().find(c.path), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.problem), std::string::npos) << e.what();
        }
    }
}

TEST(ParticleTemplatesTest, AnEffectIsBusyForItsEmissionAndLongestLifeUnlessAuthored) {
    const ParticleTemplates templates =
        ParticleTemplates::FromData(DataNode::Parse(FileWith(R"({"ParticleType": "DamageTree", "emitters": [
            {"count": 3, "lifetime": [0.2, 0.5]},
            {"count": 2, "lifetime": 0.4, "delay": 0.3, "repeat": 3, "interval": 0.1}]})"),
                                                    "particles.json"));
    // Each emitter is busy for its delay, the gaps between its bursts and its longest life; the
    // effect takes the larger result. The first gives 0.5 s, the upper end of its range. The
    // second gives 0.3 + 2 · 0.1 + 0.4 = 0.9 s, as three bursts have two gaps.
    EXPECT_NEAR(templates.Get(ParticleType::DamageTree)->duration, 0.3f + 0.2f + 0.4f, 1e-5f);
    // Three bursts of two, 0.1 s apart, living 0.4 s: all three can be alive together.
    EXPECT_EQ(templates.Get(ParticleType::DamageTree)->MaxParticles(), 3 + 6);
}

}  // namespace
}  // namespace eh
