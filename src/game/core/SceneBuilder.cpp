/*
 * Builds nodes from JSON in two phases. First BuildObject walks the data depth first, following
 * includes and templates, and BuildMerged creates each node, its children and then its components
 * through the builder registered for its kind. Meanwhile ids are collected and references queued,
 * since an object may refer to one that comes later in the data. Then ResolveReferences hands out
 * the nodes and runs the queued final steps. Kinds must be registered before any object that uses
 * them is built.
 */
#include "game/core/SceneBuilder.h"

#include <algorithm>
#include <filesystem>

#include "engine/math/Rotation.h"

namespace eh {

// The table is a local static, created on first use, so a kind can be registered even during
// static initialisation.
std::map<std::string, SceneBuilder::KindBuilder>& SceneBuilder::Kinds() {
    static std::map<std::string, KindBuilder> kinds;
    return kinds;
}

// Registering a kind again replaces its earlier builder.
void SceneBuilder::RegisterKind(const std::string& kind, KindBuilder builder) {
    Kinds()[kind] = std::move(builder);
}

bool SceneBuilder::HasKind(const std::string& kind) {
    return kind == "Node" || Kinds().count(kind) != 0;
}

SceneBuilder::SceneBuilder(Scene& scene, std::string dataRoot)
    : scene_(scene), dataRoot_(std::move(dataRoot)) {}

// The cache lasts as long as the builder, so a file edited after its first load is not read again.
DataNode SceneBuilder::LoadData(const std::string& relativePath) const {
    auto it = cache_.find(relativePath);
    if (it != cache_.end()) return it->second;
    DataNode node = DataNode::LoadFile(dataRoot_ + "/" + relativePath);
    cache_.emplace(relativePath, node);
    return node;
}

// Marks a file as being built for as long as it is; meeting it again inside itself is a fault at the
// entry that refers to it, because it would build itself for ever.
class SceneBuilder::BuildingFile {
public:
    // `where` is null for the outermost file, which no entry refers to. Example: with a.json and
    // b.json open, an entry in b.json naming a.json fails with "a.json includes itself: a.json ->
    // b.json -> a.json". The check precedes the push because a constructor that throws gets no
    // destructor call to pop the entry.
    BuildingFile(SceneBuilder& builder, const std::string& file, const DataNode* where) : builder_(builder) {
        auto& open = builder.building_;
        auto first = std::find(open.begin(), open.end(), file);
        if (first != open.end() && where) {
            std::string chain;
            for (auto it = first; it != open.end(); ++it)
                chain += *it + " -> ";
            where->Fail(file + " includes itself: " + chain + file);
        }
        open.push_back(file);
    }
    // Popping the last entry is right only while guards nest, so keep them as local variables.
    ~BuildingFile() { builder_.building_.pop_back(); }
    BuildingFile(const BuildingFile&) = delete;
    BuildingFile& operator=(const BuildingFile&) = delete;

private:
    SceneBuilder& builder_;
};

DataNode SceneBuilder::LoadReferenced(const DataNode& where, const std::string& relativePath,
                                      const std::string& what) const {
    // A cached file has already been read, so the disk is asked only about new ones.
    if (!cache_.count(relativePath) && !std::filesystem::exists(dataRoot_ + "/" + relativePath))
        where.Fail("no " + what + ": " + relativePath + " does not exist");
    return LoadData(relativePath);
}

Node* SceneBuilder::BuildWorld(const std::string& worldName, Node* parent) {
    const std::string file = "worlds/" + worldName + ".json";
    const DataNode world = LoadData(file);
    const BuildingFile building(*this, file, nullptr);
    Node* root = scene_.CreateNode(worldName, parent);
    for (const DataNode& object : world["objects"].Items())
        BuildObject(object, root);
    // Only now does every id of the world exist.
    ResolveReferences();
    return root;
}

// References made while building stay queued until the surrounding BuildWorld ends or the caller
// runs ResolveReferences.
Node* SceneBuilder::BuildTemplate(const std::string& templateName, Node* parent) {
    const std::string file = "templates/" + templateName + ".json";
    const DataNode object = LoadData(file);
    const BuildingFile building(*this, file, nullptr);
    return BuildObject(object, parent);
}

Node* SceneBuilder::BuildObject(const DataNode& object, Node* parent) {
    if (!object.IsObject()) object.Fail("expected an object");
    if (auto include = object.Find("include")) {
        // {"include": "worlds/Basic/mines.json"}: that file's objects, built here.
        object.OnlyKeys({"include", "comment"});
        const std::string file = include->String();
        const DataNode objects = LoadReferenced(*include, file, "file to include");
        const BuildingFile building(*this, file, &*include);
        for (const DataNode& child : objects["objects"].Items())
            BuildObject(child, parent);
        // An include has no node of its own, so the parent is returned.
        return parent;
    }
    if (auto t = object.Find("template")) {
        const std::string file = "templates/" + t->String() + ".json";
        const DataNode base = LoadReferenced(*t, file, "template '" + t->String() + "'");
        if (!base.IsObject()) base.Fail("expected an object");
        // A template is one object; it names no id (it may be built many times) and no template.
        base.OnlyKeys({"kind", "name", "position", "rotation", "yaw", "scale", "active", "settings",
                       "children", "comment"});
        // The guard stays alive while BuildMerged builds the children, which is how a template
        // nested in itself is noticed.
        const BuildingFile building(*this, file, &*t);
        return BuildMerged(object, &base, parent);
    }
    return BuildMerged(object, nullptr, parent);
}

namespace {

// Looks in the instance first, then in the template. The result points into `holder`, so it is
// valid only until the next Pick with the same holder.
const DataNode* Pick(const DataNode& instance, const DataNode* base, std::string_view key,
                     std::optional<DataNode>& holder) {
    holder = instance.Find(key);
    if (holder) return &*holder;
    if (base) {
        holder = base->Find(key);
        if (holder) return &*holder;
    }
    return nullptr;
}

// The merge goes one level deep: a template's {"hp": 5, "drop": {"a": 1, "b": 2}} and an
// instance's {"drop": {"a": 3}} give {"hp": 5, "drop": {"a": 3}}, without "b".
DataNode MergedSettings(const DataNode& instance, const DataNode* base) {
    DataNode::Json merged = DataNode::Json::object();
    if (base)
        if (auto s = base->Find("settings")) {
            if (!s->IsObject()) s->Fail("expected an object");
            merged = s->Raw();
        }
    std::string file = instance.File();
    std::string path = instance.Path() + "/settings";
    if (auto s = instance.Find("settings")) {
        if (!s->IsObject()) s->Fail("expected an object");
        for (auto it = s->Raw().begin(); it != s->Raw().end(); ++it)
            merged[it.key()] = it.value();
    }
    // Errors inside merged settings name the instance's file and the settings' path in it.
    return DataNode::Parse(merged.dump(), file, path);
}

// A fault in a merged setting the instance did not give comes from the template: name the template's
// file and path, and the instance that uses it.
DataError InTemplateWhenItsValue(const DataError& error, const DataNode& instance, const DataNode* base) {
    const std::string settingsPath = instance.Path() + "/settings/";
    if (!base || error.File() != instance.File() || error.Path().rfind(settingsPath, 0) != 0) return error;
    // For an error at <instance>/settings/drop/a this is "drop/a" and the key is "drop", the level
    // at which settings are merged.
    const std::string inSettings = error.Path().substr(settingsPath.size());
    const std::string key = inSettings.substr(0, inSettings.find('/'));
    const auto own = instance.Find("settings");
    const auto inherited = base->Find("settings");
    if ((own && own->Has(key)) || !inherited || !inherited->Has(key)) return error;
    return DataError(base->File(), inherited->Path() + "/" + inSettings,
                     error.Problem() + " (used by " + instance.File() + ": " + instance.Path() + ")");
}

}  // namespace

Node* SceneBuilder::BuildMerged(const DataNode& object, const DataNode* base, Node* parent) {
    object.OnlyKeys({"kind", "id", "name", "template", "position", "rotation", "yaw", "scale", "active",
                     "settings", "children", "comment"});
    std::optional<DataNode> h;
    std::string kind = "Node";
    if (auto k = Pick(object, base, "kind", h)) kind = k->String();
    auto kindIt = Kinds().find(kind);
    if (kind != "Node" && kindIt == Kinds().end()) {
        (object.Find("kind") ? object["kind"] : object).Fail("unknown object kind '" + kind + "'");
    }

    std::string id = object.String("id", "");
    std::string name = object.String("name", base ? base->String("name", "") : "");
    // An inherited template name counts before the id; the kind is the last resort.
    if (name.empty()) name = !id.empty() ? id : kind;

    Node* node = scene_.CreateNode(name, parent);
    node->SetActive(false);  // components wake once the whole object is built

    if (auto p = Pick(object, base, "position", h)) node->SetLocalPosition(p->Vec3());
    if (auto r = Pick(object, base, "rotation", h)) node->SetLocalEulerAngles(r->Vec3());
    if (auto y = Pick(object, base, "yaw", h)) node->SetLocalEulerAngles({0.0f, y->Float(), 0.0f});
    if (auto s = Pick(object, base, "scale", h))
        node->SetLocalScale(s->IsNumber() ? glm::vec3(s->PositiveFloat()) : s->PositiveVec3());

    // Ids stay registered for the builder's lifetime, so they must be unique across everything it
    // builds.
    if (!id.empty()) {
        if (byId_.count(id)) object["id"].Fail("duplicate id '" + id + "'");
        byId_[id] = node;
    }

    // The template's children first, then the instance's own.
    if (base)
        if (auto children = base->Find("children"))
            for (const DataNode& child : children->Items())
                BuildObject(child, node);
    if (auto children = object.Find("children"))
        for (const DataNode& child : children->Items())
            BuildObject(child, node);

    // The kind's builder runs after the children, so it can look them up under its node.
    if (kindIt != Kinds().end()) {
        const DataNode settings = MergedSettings(object, base);
        // Stored before the builder runs, so SettingsOf already answers for this node during the
        // call.
        settingsOf_.emplace(node, settings);
        try {
            kindIt->second(*node, settings, *this);
        } catch (const DataError& error) {
            throw InTemplateWhenItsValue(error, object, base);
        }
    }

    bool active = true;
    if (auto a = Pick(object, base, "active", h)) active = a->Bool();
    node->SetActive(active);
    return node;
}

// File and path are copied as text, so a later fault can be reported without the DataNode.
void SceneBuilder::Resolve(const std::string& id, const DataNode& where, std::function<void(Node&)> assign) {
    pending_.push_back(Pending{id, where.File(), where.Path(), std::move(assign)});
}

void SceneBuilder::AfterBuild(std::function<void()> step) {
    afterBuild_.push_back(std::move(step));
}

const DataNode* SceneBuilder::SettingsOf(const Node& node) const {
    auto it = settingsOf_.find(&node);
    return it == settingsOf_.end() ? nullptr : &it->second;
}

Node* SceneBuilder::FindById(const std::string& id) const {
    auto it = byId_.find(id);
    return it == byId_.end() ? nullptr : it->second;
}

void SceneBuilder::ResolveReferences() {
    // The queue is moved out first, so an assign that calls Resolve cannot disturb this loop; its
    // request waits for the next call.
    auto pending = std::move(pending_);
    pending_.clear();
    for (auto& p : pending) {
        Node* target = FindById(p.id);
        if (!target) throw DataError(p.file, p.path, "no object has the id '" + p.id + "'");
        p.assign(*target);
    }
    // Taken after the assigns, so steps they add still run in this pass, while steps added by
    // other steps wait for the next.
    auto steps = std::move(afterBuild_);
    afterBuild_.clear();
    for (auto& step : steps)
        step();
}

}  // namespace eh
