#pragma once

// The scene services of the game's visual effects: particles and floating hit points.

#include <string>

namespace eh {

class Node;
class Scene;
struct SharedAssets;

// Creates "ParticleController" (effects from <contentDir>/config/particles.json), "BuildEffects"
// (the buildings' own effects from the same file) and "HitPointController" under `parent`. Throws
// DataError when the effects file is faulty.
void CreatePresentationEffects(Scene& scene, Node* parent, const SharedAssets& assets,
                               const std::string& contentDir = EH_DATA_DIR);

}  // namespace eh
