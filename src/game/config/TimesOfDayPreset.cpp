/*
 * Turns one data node into the look of a phase of the day. FromData checks the key names, starts
 * from a preset holding the header's defaults and overwrites what the data names, handing the
 * ambient light and fog blocks to their own readers. Range checks run on the merged values and
 * report through the offending key's node. SunDirection later derives a vector from the stored
 * angles, so the angles remain the single source.
 */
#include "game/config/TimesOfDayPreset.h"

#include "engine/math/Rotation.h"

namespace eh {

namespace {

// Callers pass the field's current value as fallback, so a missing key keeps the default set in
// the header.
glm::vec4 ColorOr(const DataNode& data, std::string_view key, const glm::vec4& fallback) {
    auto node = data.Find(key);
    return node ? node->Color() : fallback;
}

EnviromentLighting ReadLighting(const DataNode& data) {
    data.OnlyKeys({"SkyColor", "EquatorColor", "GroundColor"});
    EnviromentLighting lighting;
    lighting.SkyColor = ColorOr(data, "SkyColor", lighting.SkyColor);
    lighting.EquatorColor = ColorOr(data, "EquatorColor", lighting.EquatorColor);
    lighting.GroundColor = ColorOr(data, "GroundColor", lighting.GroundColor);
    return lighting;
}

EnviromentFog ReadFog(const DataNode& data) {
    data.OnlyKeys({"UseFog", "FogColor", "Density"});
    EnviromentFog fog;
    fog.UseFog = data.Bool("UseFog", fog.UseFog);
    fog.FogColor = ColorOr(data, "FogColor", fog.FogColor);
    fog.Density = data.Float("Density", fog.Density);
    // The default density is positive, so a negative one must come from the data and the "Density"
    // node exists to carry the error.
    if (fog.Density < 0) data["Density"].Fail("fog density must not be negative");
    return fog;
}

}  // namespace

glm::vec3 TimesOfDayPreset::SunDirection() const {
    // A zero rotation gives (0, 0, 1); normalizing takes out the rounding error left by the
    // rotation.
    return glm::normalize(EulerToQuat(LightRotation) * glm::vec3(0, 0, 1));
}

TimesOfDayPreset TimesOfDayPreset::FromData(const DataNode& data) {
    data.OnlyKeys({"TimeOfDay", "LightIntensity", "ShadowStrenght", "LightRotation", "LightColor",
                   "EnviromentLighting", "EnviromentFog", "SkyboxMaterial", "SkyTopColor",
                   "SkyHorizonColor"});
    TimesOfDayPreset preset;
    preset.TimeOfDay = data["TimeOfDay"].Enum<eh::TimeOfDay>();
    preset.LightIntensity = data.Float("LightIntensity", preset.LightIntensity);
    preset.ShadowStrenght = data.Float("ShadowStrenght", preset.ShadowStrenght);
    if (preset.LightIntensity < 0) data["LightIntensity"].Fail("light intensity must not be negative");
    // Both ends are allowed: 0 and 1 pass, 1.2 fails.
    if (preset.ShadowStrenght < 0 || preset.ShadowStrenght > 1) data["ShadowStrenght"].Fail("expected 0..1");
    preset.LightRotation = data.Vec3("LightRotation", preset.LightRotation);
    preset.LightColor = ColorOr(data, "LightColor", preset.LightColor);
    // Without the block the preset keeps the default lighting; a block that names one colour
    // changes just that one.
    if (auto lighting = data.Find("EnviromentLighting")) preset.EnviromentLighting = ReadLighting(*lighting);
    if (auto fog = data.Find("EnviromentFog")) preset.EnviromentFog = ReadFog(*fog);
    preset.SkyboxMaterial = data.String("SkyboxMaterial", "");
    preset.SkyTopColor = ColorOr(data, "SkyTopColor", preset.SkyTopColor);
    preset.SkyHorizonColor = ColorOr(data, "SkyHorizonColor", preset.SkyHorizonColor);
    return preset;
}

}  // namespace eh
