#pragma once

namespace eh {

class Scene;
struct SharedAssets;

// The thrown spear every attacker's pool is made from: a shaft along +z with its head in front, one
// model per level, each slimmer and brighter than the one before.
inline constexpr const char* kSpearTemplate = "Spear";
void RegisterSpearTemplate(Scene& scene, const SharedAssets& assets);

}  // namespace eh
