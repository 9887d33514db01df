#include "game/boot/BodyFactory.h"

#include <exception>
#include <filesystem>
#include <utility>

#include "engine/device/Log.h"
#include "engine/runtime/Node.h"
#include "game/core/SceneBuilder.h"

namespace eh {

BodyFactory::BodyFactory(std::string contentDir, const SharedAssets& assets)
    : contentDir_(std::move(contentDir)), assets_(assets) {}

Node* BodyFactory::CreateBody(const std::string& templateName, Node* parent) {
    try {
        SceneBuilder bodies(parent->GetScene(), contentDir_);
        bodies.assets = assets_;
        Node* body = bodies.BuildTemplate(templateName, parent);
        bodies.ResolveReferences();
        return body;
    } catch (const std::exception& error) {
        Log::Error(std::string("Build body '") + templateName + "': " + error.what());
        return nullptr;
    }
}

void BodyFactory::CheckEveryBody(const DataNode& catalogue, Node& parent) const {
    Scene& scene = parent.GetScene();
    for (const DataNode& preset : catalogue["buildPresets"].Items()) {
        const auto levels = preset.Find("buildBody");
        if (!levels) continue;
        for (const DataNode& level : levels->Items()) {
            if (level.IsNull() || level.String().empty()) continue;  // a level without a body of its own
            const std::string name = level.String();
            const std::string file = "templates/" + name + ".json";
            if (!std::filesystem::exists(contentDir_ + "/" + file))
                level.Fail("no template '" + name + "': " + file + " does not exist");
            // A builder of its own for each body, as CreateBody has: ids are unique within one body.
            SceneBuilder bodies(scene, contentDir_);
            bodies.assets = assets_;
            Node* body = bodies.BuildTemplate(name, &parent);
            bodies.ResolveReferences();
            scene.DestroyImmediate(body);
        }
    }
}

}  // namespace eh
