#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/storage/DataNode.h"
#include "game/core/Enums.h"

namespace eh {

// Display name of a building type and the body template (data/templates) of each of its levels.
struct BuildPreset {
    eh::BuildType BuildType = eh::BuildType::None;
    std::string BuildName;
    std::vector<std::string> buildBody;  // template names; "" for a level without a body

    // The body template of that level; none for a negative level, one past the list or an empty name.
    const std::string* GetBody(int level) const;
};

// The catalogue of building presets and the colours that mark building levels.
class BuildsStorage {
public:
    std::vector<BuildPreset> buildPresets;
    std::vector<glm::vec4> levelGradation;

    const BuildPreset* GetBuildPreset(BuildType buildType) const;
    const std::string& GetBuildName(BuildType buildType) const;  // "" without a preset
    glm::vec4 GetLevelColor(int level) const;                    // clamped to the list; white when empty

    // Requires a preset for every building type except None.
    static BuildsStorage FromData(const DataNode& data);
};

}  // namespace eh
