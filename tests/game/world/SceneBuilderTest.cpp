#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/runtime/Scene.h"
#include "game/core/SceneBuilder.h"

namespace eh {
namespace {

class Marker : public Component {
public:
    int value = 0;
    Node* target = nullptr;
};

// A small content folder written by each test.
class SceneBuilderTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        SceneBuilder::RegisterKind(
            "TestMarker", [](Node& node, const DataNode& settings, SceneBuilder& builder) {
                auto* m = node.AddComponent<Marker>();
                m->value = settings.Int("value", 0);
                if (auto t = settings.Find("target"))
                    builder.Resolve(t->String(), *t, [m](Node& target) { m->target = &target; });
            });
    }
    void SetUp() override {
        root = std::filesystem::temp_directory_path() / ("eh-builder-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root / "worlds");
        std::filesystem::create_directories(root / "templates");
    }
    void TearDown() override { std::filesystem::remove_all(root); }
    void Write(const std::string& relative, const std::string& text) {
        std::ofstream(root / relative) << text;
    }
    std::string ErrorOf(const std::string& world) {
        Scene scene;
        SceneBuilder builder(scene, root.string());
        try {
            builder.BuildWorld(world);
        } catch (const DataError& e) {
            return e.what();
        }
        return "";
    }

    std::filesystem::path root;
};

TEST_F(SceneBuilderTest, BuildsObjectsTemplatesIncludesAndReferences) {
    Write("templates/post.json", R"({"kind": "TestMarker", "settings": {"value": 1},
                                     "children": [{"name": "Top", "position": [0, 2, 0]}]})");
    Write("worlds/part.json", R"({"objects": [{"id": "b", "name": "B", "position": [6, 0, 0]}]})");
    Write("worlds/W.json", R"({"objects": [
        {"id": "a", "template": "post", "position": [0, 0, 6], "yaw": 90, "settings": {"target": "b"}},
        {"include": "worlds/part.json"}]})");
    Scene scene;
    SceneBuilder builder(scene, root.string());
    Node* world = builder.BuildWorld("W");
    Node* a = builder.FindById("a");
    ASSERT_NE(a, nullptr);
    auto* m = a->GetComponent<Marker>();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->value, 1) << "template settings stay unless the instance overrides them";
    EXPECT_EQ(m->target, builder.FindById("b"));
    EXPECT_EQ(a->Find("Top")->Position().y, 2.0f);
    EXPECT_TRUE(a->ActiveInHierarchy());
    EXPECT_EQ(world->ChildCount(), 2u);
}

TEST_F(SceneBuilderTest, FaultsNameTheFileAndThePlace) {
    struct Case {
        const char* world;
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"Kind", R"({"objects": [{"kind": "Tree"}]})", "/objects/0/kind: unknown object kind 'Tree'"},
        {"Ref", R"({"objects": [{"kind": "TestMarker", "settings": {"target": "nobody"}}]})",
         "no object has the id 'nobody'"},
        {"Dup", R"({"objects": [{"id": "x"}, {"id": "x"}]})", "/objects/1/id: duplicate id 'x'"},
        {"Pos", R"({"objects": [{"position": [1, 2]}]})", "/objects/0/position: expected [x, y, z]"},
        {"Key", R"({"objects": [{"postion": [1, 2, 3]}]})", "/objects/0/postion: unknown key 'postion'"},
        {"Json", "{\"objects\": [\n  {\"id\": }\n]}", "malformed JSON at line 2"},
        {"Tpl", R"({"objects": [{"template": "missing"}]})",
         "templates/missing.json: /: cannot open the file"},
    };
    for (const Case& c : cases) {
        Write(std::string("worlds/") + c.world + ".json", c.text);
        const std::string error = ErrorOf(c.world);
        EXPECT_NE(error.find(c.expected), std::string::npos) << c.world << ": " << error;
        if (std::string(c.world) != "Tpl") {
            EXPECT_NE(error.find(std::string(c.world) + ".json"), std::string::npos) << error;
        }
    }
}

}  // namespace
}  // namespace eh
