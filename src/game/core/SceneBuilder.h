#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/Scene.h"
#include "engine/storage/DataNode.h"
#include "game/core/SharedAssets.h"

namespace eh {

// Turns authored scene data into nodes and components (there is no scene editor: scenes are data).
//
// An object is a JSON object:
//   { "kind": "TreeMine",          // what to build; "Node" (or no kind) is a plain node
//     "id": "tree_01",             // optional, unique in the world; other objects refer to it
//     "name": "Tree01",            // node name (defaults to the id, then the kind)
//     "template": "mines/tree",    // optional: data/templates/mines/tree.json is built first
//     "position": [x, y, z], "rotation": [x, y, z] (Euler degrees) or "yaw": deg, "scale": [x, y, z] or s,
//     "active": true,
//     "settings": { ... },         // read by the kind's builder
//     "children": [ objects ] }
// An object {"include": "worlds/Basic/mines.json"} builds that file's "objects" in its place, so that
// each part of a world can live in a file of its own.
// A template file holds one object in the same form, without "id" and "template"; the instance's
// transform, name, active flag and settings override the template's (settings are merged key by key,
// the instance winning). A template or included file that, directly or further down, builds itself
// is a data error at the entry that closes the circle.
class SceneBuilder {
public:
    // Builds the components of one kind on an already created, named and placed node.
    // `settings` is the merged "settings" object (an empty object when none was given).
    using KindBuilder = std::function<void(Node& node, const DataNode& settings, SceneBuilder& builder)>;

    static void RegisterKind(const std::string& kind, KindBuilder builder);
    static bool HasKind(const std::string& kind);

    SceneBuilder(Scene& scene, std::string dataRoot);

    // Reads data/worlds/<worldName>.json: { "objects": [ ... ] } and builds it under parent.
    Node* BuildWorld(const std::string& worldName, Node* parent = nullptr);
    Node* BuildObject(const DataNode& object, Node* parent);
    // Builds data/templates/<templateName>.json under parent.
    Node* BuildTemplate(const std::string& templateName, Node* parent);

    // Asks for the node with that id; `assign` runs once the whole world is built. An unknown id is a
    // data error reported at `where`.
    void Resolve(const std::string& id, const DataNode& where, std::function<void(Node&)> assign);
    // Runs after every reference is resolved, in the order added (for wiring that needs them all).
    void AfterBuild(std::function<void()> step);
    Node* FindById(const std::string& id) const;
    // The merged settings a kind was built from (nullptr for nodes this builder did not build with a
    // kind), so that checks over the whole world can name the entry at fault.
    const DataNode* SettingsOf(const Node& node) const;
    void ResolveReferences();

    // The shared data assets (registry, save store, catalogues) for the components being built.
    SharedAssets assets;

    Scene& GetScene() const { return scene_; }
    const std::string& DataRoot() const { return dataRoot_; }
    DataNode LoadData(const std::string& relativePath) const;  // cached

private:
    struct Pending {
        std::string id;
        std::string file, path;
        std::function<void(Node&)> assign;
    };
    class BuildingFile;
    Node* BuildMerged(const DataNode& object, const DataNode* base, Node* parent);
    // A file another entry names: one that does not exist is a fault at that entry.
    DataNode LoadReferenced(const DataNode& where, const std::string& relativePath,
                            const std::string& what) const;
    static std::map<std::string, KindBuilder>& Kinds();

    Scene& scene_;
    std::string dataRoot_;
    std::map<std::string, Node*> byId_;
    std::vector<Pending> pending_;
    std::vector<std::function<void()>> afterBuild_;
    mutable std::map<std::string, DataNode> cache_;
    std::vector<std::string> building_;  // templates and included files being built, innermost last
    std::map<const Node*, DataNode> settingsOf_;
};

// Registers every object kind the game knows. Each subsystem adds one call here.
void RegisterAllKinds();

}  // namespace eh
