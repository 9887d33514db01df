/*
 * Turns the effects data into validated templates and answers lookups and capacity questions about
 * them. FromData passes each effect to ReadTemplate or ReadSceneEffect, which share ReadEmitters
 * and, below it, ReadEmitter with its small value readers. A bad value ends the load through Fail
 * on the node at fault, so a returned ParticleTemplates has passed the checks here. The simulation
 * leans on those checks, for example on positive lifetimes and unit directions, and does not
 * repeat them.
 */
#include "game/presentation/ParticleTemplates.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

#include "engine/storage/DataNode.h"

namespace eh {

namespace {

// The exact spellings the "sprite" key accepts. A shape left out of this table cannot be chosen
// from data, and the table's order is the order listed in the error message.
constexpr std::pair<std::string_view, SpriteShape> kSpriteShapes[] = {
    {"SoftDot", SpriteShape::SoftDot},
    {"Disc", SpriteShape::Disc},
    {"Square", SpriteShape::Square},
    {"Spark", SpriteShape::Spark},
};

constexpr std::pair<std::string_view, EmitterShape> kEmitterShapes[] = {
    {"Sphere", EmitterShape::Sphere},
    {"Hemisphere", EmitterShape::Hemisphere},
    {"Cone", EmitterShape::Cone},
};

// Scans the table for an exact, case-sensitive match. With no match it joins the names into a list
// such as "Sphere, Hemisphere, Cone" for the message; no value is returned after that, so this
// depends on Fail throwing.
template <class E, std::size_t N>
E ReadName(const DataNode& node, const std::pair<std::string_view, E> (&table)[N], std::string_view what) {
    const std::string name = node.String();
    for (const auto& [key, value] : table)
        if (key == name) return value;
    std::string known;
    for (const auto& entry : table)
        known += (known.empty() ? "" : ", ") + std::string(entry.first);
    node.Fail("unknown " + std::string(what) + " '" + name + "' (expected one of " + known + ")");
}

// A number, or [min, max] with min <= max.
FloatRange ReadRange(const DataNode& node, float lowest) {
    FloatRange range;
    if (node.IsNumber()) {
        // A single number becomes a range of zero width, so 5 gives [5, 5] and each random pick
        // returns 5.
        range.min = range.max = node.Float();
    } else {
        if (!node.IsArray() || node.Size() != 2) node.Fail("expected a number or [min, max]");
        range.min = node[0].Float();
        range.max = node[1].Float();
        if (range.min > range.max) node.Fail("min is above max");
    }
    // Testing min is enough, because max is known to be no smaller by now.
    if (range.min < lowest) node.Fail("cannot be below " + std::to_string(lowest));
    return range;
}

// [at birth, at death]: either way round, both at least 0.
FloatRange ReadOverLife(const DataNode& node) {
    if (!node.IsArray() || node.Size() != 2) node.Fail("expected [at birth, at death]");
    const FloatRange pair{node[0].Float(), node[1].Float()};
    if (pair.min < 0.0f || pair.max < 0.0f) node.Fail("cannot be negative");
    return pair;
}

// Leaves `out` alone when the key is absent, so the default set in ParticleEmitter stands.
void ReadOptionalRange(const DataNode& emitter, std::string_view key, float lowest, FloatRange& out) {
    if (auto value = emitter.Find(key)) out = ReadRange(*value, lowest);
}

float ReadNonNegative(const DataNode& emitter, std::string_view key, float fallback) {
    const float value = emitter.Float(key, fallback);
    // The fallbacks passed in are not negative, so a negative value came from the data and the key
    // exists to be blamed.
    if (value < 0.0f) emitter[key].Fail("cannot be negative");
    return value;
}

void ReadColours(const DataNode& emitter, ParticleEmitter& out) {
    auto colours = emitter.Find("color");
    if (!colours) return;
    if (colours->IsString()) {
        // Equal ends make the random mix in Spawn give the same colour for each particle.
        out.colorA = out.colorB = colours->Color();
        return;
    }
    if (!colours->IsArray() || colours->Size() != 2 || !(*colours)[0].IsString())
        colours->Fail("expected a colour or two colours [\"#from\", \"#to\"]");
    out.colorA = (*colours)[0].Color();
    out.colorB = (*colours)[1].Color();
}

void ReadMotion(const DataNode& emitter, ParticleEmitter& out) {
    if (auto shape = emitter.Find("shape")) out.shape = ReadName(*shape, kEmitterShapes, "emitter shape");
    if (auto direction = emitter.Find("direction")) {
        out.direction = direction->Vec3();
        // Checked before normalizing, which would divide by a length of almost zero.
        if (glm::length(out.direction) < 1e-4f) direction->Fail("a direction cannot be zero");
        // Direction() uses this as a unit vector, both as the cone's axis and to build the basis
        // around it, so [0, 2, 0] has to become [0, 1, 0].
        out.direction = glm::normalize(out.direction);
    }
    out.spread = emitter.Float("spread", out.spread);
    if (out.spread < 0.0f || out.spread > 180.0f) emitter["spread"].Fail("expected degrees from 0 to 180");
    out.radius = ReadNonNegative(emitter, "radius", out.radius);
    out.gravity = emitter.Float("gravity", out.gravity);
    out.drag = ReadNonNegative(emitter, "drag", out.drag);
}

ParticleEmitter ReadEmitter(const DataNode& emitter) {
    // Listing the keys makes a misspelt one an error instead of a silently kept default. A new
    // setting has to be added here as well as read below.
    emitter.OnlyKeys({"count", "delay",        "repeat",        "interval",  "lifetime", "speed",   "size",
                      "spin",  "color",        "shape",         "direction", "spread",   "radius",  "gravity",
                      "drag",  "sizeOverLife", "alphaOverLife", "fadeIn",    "sprite",   "additive"});
    ParticleEmitter out;
    // Count and lifetime are not looked up with Find like the optional ranges, so the defaults in
    // ParticleEmitter never stand in for them. The lower limit of 1 means a burst has at least one
    // particle.
    out.count = ReadRange(emitter["count"], 1.0f);
    out.delay = ReadNonNegative(emitter, "delay", out.delay);
    out.repeat = emitter.Int("repeat", out.repeat);
    if (out.repeat < 1) emitter["repeat"].Fail("an emitter fires at least once");
    out.interval = ReadNonNegative(emitter, "interval", out.interval);
    // A lifetime above zero keeps the division of age by lifetime in WriteSprites defined.
    out.lifetime = ReadRange(emitter["lifetime"], 0.01f);
    ReadOptionalRange(emitter, "speed", 0.0f, out.speed);
    ReadOptionalRange(emitter, "size", 0.0f, out.size);
    // Spin may be negative, which turns the sprite the other way.
    if (auto spin = emitter.Find("spin")) out.spin = ReadRange(*spin, -1000.0f);
    ReadColours(emitter, out);
    ReadMotion(emitter, out);
    if (auto size = emitter.Find("sizeOverLife")) out.sizeOverLife = ReadOverLife(*size);
    if (auto alpha = emitter.Find("alphaOverLife")) out.alphaOverLife = ReadOverLife(*alpha);
    out.fadeIn = emitter.Float("fadeIn", out.fadeIn);
    if (out.fadeIn < 0.0f || out.fadeIn >= 1.0f)
        emitter["fadeIn"].Fail("expected a fraction of life below 1");
    if (auto sprite = emitter.Find("sprite")) out.sprite = ReadName(*sprite, kSpriteShapes, "sprite");
    out.additive = emitter.Bool("additive", out.additive);
    return out;
}

void ReadEmitters(const DataNode& effect, ParticleTemplate& out) {
    const DataNode emitters = effect["emitters"];
    if (!emitters.IsArray() || emitters.Size() == 0) emitters.Fail("an effect needs at least one emitter");
    for (const DataNode& emitter : emitters.Items())
        out.emitters.push_back(ReadEmitter(emitter));
    // The natural length is when the last particle of the slowest emitter can die. Delay 0.2,
    // three bursts 0.1 apart and a lifetime up to 0.5 give 0.4 + 0.5 = 0.9. An authored duration
    // replaces it, even a shorter one.
    float natural = 0.0f;
    for (const ParticleEmitter& emitter : out.emitters)
        natural = std::max(natural, emitter.EmissionEnd() + emitter.lifetime.max);
    out.duration = effect.Float("duration", natural);
    // Lifetimes are at least 0.01 and delays are not negative, so the natural length passes and
    // just an authored duration can fail here.
    if (out.duration <= 0.0f) effect["duration"].Fail("a duration must be above 0");
}

ParticleTemplate ReadTemplate(const DataNode& effect) {
    effect.OnlyKeys({"ParticleType", "duration", "emitters"});
    ParticleTemplate out;
    out.particleType = effect["ParticleType"].Enum<ParticleType>();
    ReadEmitters(effect, out);
    return out;
}

// Scene effects are identified by name. Their particleType keeps its default and means nothing,
// which is why they live in a list of their own that Get does not search.
ParticleTemplate ReadSceneEffect(const DataNode& effect) {
    effect.OnlyKeys({"name", "duration", "emitters"});
    ParticleTemplate out;
    out.name = effect["name"].String();
    if (out.name.empty()) effect["name"].Fail("a scene effect needs a name");
    ReadEmitters(effect, out);
    return out;
}

}  // namespace

int ParticleEmitter::MaxParticles() const {
    // Bursts overlap only while earlier ones still live.
    const int perBurst = static_cast<int>(std::floor(count.max));
    int overlapping = repeat;
    // Lifetime 1 and interval 0.3 give ceil(3.33) + 1 = 5 bursts, one more than the four that
    // overlap at ages 0, 0.3, 0.6 and 0.9; with repeat 3 the answer is 3. At interval 0 the
    // repeats all fire together, so the full count stands.
    if (interval > 0.0f)
        overlapping = std::min(repeat, static_cast<int>(std::ceil(lifetime.max / interval)) + 1);
    return perBurst * overlapping;
}

float ParticleEmitter::EmissionEnd() const {
    // The first burst fires right after the delay, so there is one gap fewer than there are
    // bursts; with repeat 1 the interval does not matter.
    return delay + static_cast<float>(repeat - 1) * interval;
}

int ParticleTemplate::MaxParticles() const {
    int total = 0;
    for (const ParticleEmitter& emitter : emitters)
        total += emitter.MaxParticles();
    return total;
}

// Matches how WriteSprites splits its output: a template mixing both kinds of emitter answers true
// here and in UsesAlpha.
bool ParticleTemplate::UsesAdditive() const {
    return std::any_of(emitters.begin(), emitters.end(), [](const ParticleEmitter& e) { return e.additive; });
}

bool ParticleTemplate::UsesAlpha() const {
    return std::any_of(emitters.begin(), emitters.end(),
                       [](const ParticleEmitter& e) { return !e.additive; });
}

// The pointer leads into the vector, so adding or removing templates can leave it dangling.
const ParticleTemplate* ParticleTemplates::Get(ParticleType particleType) const {
    for (const ParticleTemplate& entry : templates)
        if (entry.particleType == particleType) return &entry;
    return nullptr;
}

const ParticleTemplate* ParticleTemplates::GetSceneEffect(std::string_view name) const {
    for (const ParticleTemplate& entry : sceneEffects)
        if (entry.name == name) return &entry;
    return nullptr;
}

ParticleTemplates ParticleTemplates::FromData(const DataNode& root) {
    root.OnlyKeys({"particlePoolSize", "effects", "sceneEffects"});
    ParticleTemplates out;
    out.particlePoolSize = root.Int("particlePoolSize", out.particlePoolSize);
    if (out.particlePoolSize < 0) root["particlePoolSize"].Fail("cannot be negative");
    const DataNode effects = root["effects"];
    for (const DataNode& effect : effects.Items()) {
        ParticleTemplate entry = ReadTemplate(effect);
        // The entry is not in the list yet, so a hit can only be an earlier effect of the same
        // type.
        if (out.Get(entry.particleType))
            effect["ParticleType"].Fail("a second effect for " + std::string(ToString(entry.particleType)));
        out.templates.push_back(std::move(entry));
    }
    // Every effect the game asks for must look like something.
    for (ParticleType type : AllValues<ParticleType>())
        if (!out.Get(type)) effects.Fail("no effect for ParticleType " + std::string(ToString(type)));
    const DataNode sceneEffects = root["sceneEffects"];
    for (const DataNode& effect : sceneEffects.Items()) {
        ParticleTemplate entry = ReadSceneEffect(effect);
        if (out.GetSceneEffect(entry.name)) effect["name"].Fail("a second scene effect '" + entry.name + "'");
        out.sceneEffects.push_back(std::move(entry));
    }
    // Names outside SceneEffects::All are accepted too; this check just demands that the known
    // ones are present.
    for (std::string_view name : SceneEffects::All)
        if (!out.GetSceneEffect(name)) sceneEffects.Fail("no scene effect '" + std::string(name) + "'");
    return out;
}

ParticleTemplates ParticleTemplates::LoadFile(const std::string& path) {
    return FromData(DataNode::LoadFile(path));
}

}  // namespace eh
