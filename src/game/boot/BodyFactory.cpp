/*
 * Builds bodies from named templates under a parent node, each with a new SceneBuilder that gets
 * the shared assets. Creating a body for use turns an exception into a log line and a null result.
 * The checks instead build each body a catalogue names, inspect it where asked, destroy it again
 * and let failures reach the caller, tied to the catalogue entry that named the template.
 */
#include "game/boot/BodyFactory.h"

#include <exception>
#include <filesystem>
#include <utility>
#include <vector>

#include "engine/device/Log.h"
#include "engine/runtime/Node.h"
#include "game/core/SceneBuilder.h"
#include "game/presentation/EnemyBodyMotion.h"

namespace eh {

BodyFactory::BodyFactory(std::string contentDir, const SharedAssets& assets)
    : contentDir_(std::move(contentDir)), assets_(assets) {}

// The parent must not be null, as its scene is used at once; the caller must be ready for a null
// result.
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

void BodyFactory::CheckBody(const DataNode& where, const std::string& name, Node& parent,
                            const std::function<void(Node&)>& check) const {
    // Looked up before building, so that a missing template is reported at the catalogue entry
    // that names it.
    const std::string file = "templates/" + name + ".json";
    if (!std::filesystem::exists(contentDir_ + "/" + file))
        where.Fail("no template '" + name + "': " + file + " does not exist");
    // A builder of its own for each body, as CreateBody has: ids are unique within one body.
    Scene& scene = parent.GetScene();
    SceneBuilder bodies(scene, contentDir_);
    bodies.assets = assets_;
    Node* body = bodies.BuildTemplate(name, &parent);
    bodies.ResolveReferences();
    if (check) check(*body);
    // The body was built only to be checked, so it does not stay under the parent.
    scene.DestroyImmediate(body);
}

void BodyFactory::CheckEveryBody(const DataNode& catalogue, Node& parent) const {
    for (const DataNode& preset : catalogue["buildPresets"].Items()) {
        const auto levels = preset.Find("buildBody");
        if (!levels) continue;
        for (const DataNode& level : levels->Items()) {
            // Null is tested before the string is read.
            if (level.IsNull() || level.String().empty()) continue;  // a level without a body of its own
            CheckBody(level, level.String(), parent, nullptr);
        }
    }
}

void BodyFactory::CheckEveryEnemyBody(const DataNode& catalogue, Node& parent) const {
    for (const DataNode& entry : catalogue["enemies"].Items()) {
        // The lambda may hold this by reference because CheckBody runs it before returning.
        const DataNode where = entry["Template"];
        const bool house = entry.String("EnemyType", "") == "House";
        CheckBody(where, EnemyBodyTemplate(where.String()), parent, [&where, house](Node& body) {
            if (!body.GetComponent<EnemyBodyMotion>()) where.Fail("the body's root has no EnemyBodyMotion");
            std::vector<const char*> parts{"Bone", "Dust", "TargetMarker"};
            if (house) parts.insert(parts.end(), {"HeadHorse", "Blood"});
            for (const char* part : parts)
                if (!body.Find(part)) where.Fail(std::string("the body has no node '") + part + "'");
            // Find cannot give null here as long as Fail does not return: TargetMarker is among
            // the parts looked for above.
            if (body.Find("TargetMarker")->ActiveSelf()) where.Fail("the body's TargetMarker is not hidden");
        });
    }
}

}  // namespace eh
