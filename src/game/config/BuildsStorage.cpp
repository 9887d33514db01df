/*
 * Holds the name and bodies of each building type and the colours of the levels. FromData reads
 * and checks both lists, and the getters then search or index them without changing anything.
 * Pointers and references they return into the lists last only while those lists stay unchanged.
 */
#include "game/config/BuildsStorage.h"

#include <algorithm>

#include "engine/device/Log.h"
#include "game/config/ConfigReaders.h"

namespace eh {

const std::string* BuildPreset::GetBody(int level) const {
    // Levels are direct indexes: with three bodies, levels 0 to 2 are valid and 3 gives no body.
    if (level < 0 || level >= static_cast<int>(buildBody.size())) return nullptr;
    const std::string& body = buildBody[level];
    return body.empty() ? nullptr : &body;
}

const BuildPreset* BuildsStorage::GetBuildPreset(BuildType buildType) const {
    for (const auto& preset : buildPresets)
        if (preset.BuildType == buildType) return &preset;
    return nullptr;
}

const std::string& BuildsStorage::GetBuildName(BuildType buildType) const {
    if (const BuildPreset* preset = GetBuildPreset(buildType)) return preset->BuildName;
    Log::Error("building without a preset: " + std::string(ToString(buildType)));
    // Static because the caller receives a reference that must stay valid after the return.
    static const std::string none;
    return none;
}

glm::vec4 BuildsStorage::GetLevelColor(int level) const {
    if (levelGradation.empty()) return glm::vec4(1.0f);
    // With four colours, level 9 takes the last one, index 3.
    const int last = static_cast<int>(levelGradation.size()) - 1;
    return levelGradation[std::clamp(level, 0, last)];
}

BuildsStorage BuildsStorage::FromData(const DataNode& data) {
    data.OnlyKeys({"buildPresets", "levelGradation"});
    BuildsStorage storage;
    const DataNode presets = data["buildPresets"];
    for (const DataNode& item : presets.Items()) {
        item.OnlyKeys({"BuildType", "BuildName", "buildBody"});
        BuildPreset preset;
        preset.BuildType = item["BuildType"].Enum<BuildType>();
        preset.BuildName = item["BuildName"].String();
        // A null entry is stored as an empty name instead of being skipped, so the bodies after it
        // keep their level: [null, "A"] leaves "A" at level 1.
        if (auto bodies = item.Find("buildBody"))
            for (const DataNode& body : bodies->Items())
                preset.buildBody.push_back(body.IsNull() ? "" : body.String());
        storage.buildPresets.push_back(std::move(preset));
    }
    RequireEntryForEvery<BuildType>(
        presets, [&](BuildType type) { return storage.GetBuildPreset(type) != nullptr; }, {BuildType::None});

    const DataNode colors = data["levelGradation"];
    for (const DataNode& item : colors.Items())
        storage.levelGradation.push_back(item.Color());
    if (storage.levelGradation.empty()) colors.Fail("at least one level colour is needed");
    return storage;
}

}  // namespace eh
