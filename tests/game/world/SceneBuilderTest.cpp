/*
 * Builds small worlds from JSON written to a temporary folder and checks the resulting nodes, or
 * the message when the content is faulty. A test kind, registered once for the suite, copies its
 * settings into a Marker component, so a test can read back what the builder passed on. Each test
 * writes its templates first and its world next, then builds the world into a new Scene. The fault
 * cases go through ErrorOf, which turns a DataError into text to be searched.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/runtime/Scene.h"
#include "game/core/SceneBuilder.h"

namespace eh {
namespace {

// Holds what a build passed on, a number and a node found by its id, where the tests can read it.
class Marker : public Component {
public:
    int value = 0;
    Node* target = nullptr;
};

// A small content folder written by each test.
class SceneBuilderTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Kinds are registered through a static call and not on one builder, so once is enough for
        // the builders that the tests create later.
        SceneBuilder::RegisterKind(
            "TestMarker", [](Node& node, const DataNode& settings, SceneBuilder& builder) {
                auto* m = node.AddComponent<Marker>();
                m->value = settings.Int("value", 0);
                // The id goes to the builder with a callback and is not looked up here, because
                // the object it names may come later: in the first test 'b' sits in a file
                // included after 'a'.
                if (auto t = settings.Find("target"))
                    builder.Resolve(t->String(), *t, [m](Node& target) { m->target = &target; });
            });
    }
    void SetUp() override {
        // The process id in the name keeps test processes that run at the same time out of each
        // other's folder.
        root = std::filesystem::temp_directory_path() / ("eh-builder-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root / "worlds");
        std::filesystem::create_directories(root / "templates");
    }
    void TearDown() override { std::filesystem::remove_all(root); }
    void Write(const std::string& relative, const std::string& text) {
        // The temporary stream is destroyed at the end of the statement, which closes the file
        // before a builder reads it.
        std::ofstream(root / relative) << text;
    }
    // The scene lives only as long as the call, so a build that breaks off half way leaves no
    // nodes to the next case. An exception other than DataError is not caught here and fails the
    // test.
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
    // The two children are 'a' and 'B': the included object hangs directly under the world, and
    // the include adds no node of its own.
    EXPECT_EQ(world->ChildCount(), 2u);
}

TEST_F(SceneBuilderTest, FaultsNameTheFileAndThePlace) {
    struct Case {
        const char* world;
        const char* text;
        const char* expected;
    };
    // 'self' closes its circle at once, while 'ping' and 'pong' close theirs over two files. The
    // step back sits one level deeper, in the child Deep, so the reported place has to be
    // /children/0/children/0.
    Write("templates/self.json", R"({"kind": "Node", "children": [{"template": "self"}]})");
    Write("templates/ping.json", R"({"children": [{"template": "pong"}]})");
    Write("templates/pong.json", R"({"children": [{"name": "Deep", "children": [{"template": "ping"}]}]})");
    Write("templates/named.json", R"({"id": "shared", "kind": "Node"})");
    Write("worlds/loop.json", R"({"objects": [{"include": "worlds/loop.json"}]})");
    // 4294967297 is 2^32 + 1. Cut down to 32 bits it would pass as a harmless 1, so the range has
    // to be checked before the value is narrowed.
    Write("templates/big.json", R"({"kind": "TestMarker", "settings": {"value": 4294967297}})");
    // Each expected text is searched for inside the message, so what stands before or after it may
    // differ. 'Inherited' and 'Overridden' use the same template: the first must blame the
    // template's file, the second the world file, because there the instance's own value has
    // replaced the template's.
    const Case cases[] = {
        {"Kind", R"({"objects": [{"kind": "Tree"}]})",
         "Kind.json: /objects/0/kind: unknown object kind 'Tree'"},
        {"Ref", R"({"objects": [{"kind": "TestMarker", "settings": {"target": "nobody"}}]})",
         "Ref.json: /objects/0/settings/target: no object has the id 'nobody'"},
        {"Dup", R"({"objects": [{"id": "x"}, {"id": "x"}]})", "Dup.json: /objects/1/id: duplicate id 'x'"},
        {"Pos", R"({"objects": [{"position": [1, 2]}]})",
         "Pos.json: /objects/0/position: expected [x, y, z]"},
        {"Key", R"({"objects": [{"postion": [1, 2, 3]}]})",
         "Key.json: /objects/0/postion: unknown key 'postion'"},
        {"Json", "{\"objects\": [\n  {\"id\": }\n]}", "Json.json: /: malformed JSON at line 2"},
        {"Tpl", R"({"objects": [{"template": "missing"}]})",
         "Tpl.json: /objects/0/template: no template 'missing': templates/missing.json does not exist"},
        {"Inc", R"({"objects": [{"name": "A", "children": [{"include": "worlds/none.json"}]}]})",
         "Inc.json: /objects/0/children/0/include: no file to include: worlds/none.json does not exist"},
        {"Self", R"({"objects": [{"template": "self"}]})",
         "templates/self.json: /children/0/template: templates/self.json includes itself: "
         "templates/self.json -> templates/self.json"},
        {"Ping", R"({"objects": [{"template": "ping"}]})",
         "templates/pong.json: /children/0/children/0/template: templates/ping.json includes itself: "
         "templates/ping.json -> templates/pong.json -> templates/ping.json"},
        {"Loop", R"({"objects": [{"include": "worlds/loop.json"}]})",
         "worlds/loop.json: /objects/0/include: worlds/loop.json includes itself"},
        {"TplId", R"({"objects": [{"template": "named"}]})", "templates/named.json: /id: unknown key 'id'"},
        {"Scale", R"({"objects": [{"scale": [1, 0, 1]}]})",
         "Scale.json: /objects/0/scale/1: expected a number above 0, found 0"},
        {"Shrunk", R"({"objects": [{"scale": -2}]})",
         "Shrunk.json: /objects/0/scale: expected a number above 0"},
        {"Big", R"({"objects": [{"kind": "TestMarker", "settings": {"value": 4294967297}}]})",
         "Big.json: /objects/0/settings/value: whole number 4294967297 is out of range"},
        {"Inherited", R"({"objects": [{"template": "big"}]})",
         "templates/big.json: /settings/value: whole number 4294967297 is out of range (-2147483648 to "
         "2147483647) (used by "},
        {"Overridden", R"({"objects": [{"template": "big", "settings": {"value": -4294967297}}]})",
         "Overridden.json: /objects/0/settings/value: whole number -4294967297 is out of range"},
        {"Huge", R"({"objects": [{"position": [0, 1e999, 0]}]})",
         "Huge.json: /objects/0/position/1: number 1e999 is out of range"},
    };
    for (const Case& c : cases) {
        // The templates above are shared by the cases, while each case's world is written just
        // before it is built.
        Write(std::string("worlds/") + c.world + ".json", c.text);
        const std::string error = ErrorOf(c.world);
        EXPECT_NE(error.find(c.expected), std::string::npos) << c.world << ": " << error;
    }
}

TEST_F(SceneBuilderTest, ATemplateMayAppearManyTimesAndNestedInAnother) {
    Write("templates/leaf.json", R"({"kind": "TestMarker", "settings": {"value": 3}})");
    Write("templates/pair.json", R"({"children": [{"template": "leaf"}, {"template": "leaf"}]})");
    Write("worlds/W.json",
          R"({"objects": [{"template": "pair"}, {"template": "pair"}, {"template": "leaf"}]})");
    Scene scene;
    SceneBuilder builder(scene, root.string());
    Node* world = builder.BuildWorld("W");
    // Two pairs of two leaves and one leaf alone give 2 * 2 + 1 = 5. Using a template again side
    // by side is no circle; only a template inside itself is.
    EXPECT_EQ(world->GetComponentsInChildren<Marker>(true).size(), 5u);
}

TEST_F(SceneBuilderTest, KnowsTheSettingsEveryKindWasBuiltFrom) {
    Write("templates/post.json", R"({"kind": "TestMarker", "settings": {"value": 1}})");
    Write("worlds/W.json", R"({"objects": [{"id": "a", "template": "post", "settings": {"value": 2}},
                                           {"id": "plain"}]})");
    Scene scene;
    SceneBuilder builder(scene, root.string());
    builder.BuildWorld("W");
    const DataNode* settings = builder.SettingsOf(*builder.FindById("a"));
    ASSERT_NE(settings, nullptr);
    // The path is the one in the world file; the template's own value would be at /settings/value.
    // An override therefore brings its own place along for later messages.
    EXPECT_EQ((*settings)["value"].Path(), "/objects/0/settings/value");
    EXPECT_EQ((*settings)["value"].Int(), 2);
    // An object that names neither a kind nor a template has no settings to hand out.
    EXPECT_EQ(builder.SettingsOf(*builder.FindById("plain")), nullptr);
}

}  // namespace
}  // namespace eh
