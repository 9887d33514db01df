/*
 * Checks that start-up refuses content with a mistake in it and says where the mistake is. Each
 * case gets a new copy of the content in a temporary directory, changes it through JSON edits and
 * returns the path at which the error is expected. One test compares the file, path and problem of
 * the error, another starts the application on the same cases and looks for a save database. The
 * last test loads the copy unchanged.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/runtime/Time.h"
#include "engine/storage/DataNode.h"
#include "game/boot/GameApp.h"

namespace eh {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// A copy of the shipped content that one case breaks; the start-up's own loading must then stop with
// the file, the JSON path of the entry at fault and what is wrong.
class BrokenContentTest : public ::testing::Test {
public:
    // Holds the content copy and, in the start-up test, the place for the save directory.
    fs::path root;

    void SetUp() override {
        Time::Reset();
        // The process id and the test name keep runs at the same time out of each other's
        // directories.
        root = fs::temp_directory_path() / ("eh_content_test_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        Fresh();
    }
    void TearDown() override { fs::remove_all(root); }
    // Throws away everything under the root, including earlier edits and any save directory, and
    // copies the content again.
    void Fresh() {
        fs::remove_all(root);
        fs::create_directories(root);
        fs::copy(EH_DATA_DIR, root / "content", fs::copy_options::recursive);
    }

    // Reads one content file, lets the caller change it and writes it back. The path is relative
    // to the content directory. The ordered JSON type keeps the keys in their authored order.
    void Edit(const std::string& file, const std::function<void(Json&)>& change) {
        Json json;
        {
            // The inner scope closes the input before the same file is opened for writing.
            std::ifstream in(root / "content" / file);
            json = Json::parse(in);
        }
        change(json);
        // The temporary stream is closed at the end of this statement, so the file is complete
        // when the loader reads it.
        std::ofstream(root / "content" / file) << json.dump(1);
    }
    // Index of the first object of a world file that satisfies `is` (authored content moves, the
    // cases follow it).
    std::size_t IndexIn(const std::string& file, const std::function<bool(const Json&)>& is) {
        std::ifstream in(root / "content" / file);
        const Json json = Json::parse(in);
        for (std::size_t i = 0; i < json["objects"].size(); ++i)
            if (is(json["objects"][i])) return i;
        // The failure is recorded and the search still returns an index, so the test goes on but
        // cannot pass.
        ADD_FAILURE() << "no such object in " << file;
        return 0;
    }
    std::size_t FirstOfTemplate(const std::string& file, const std::string& templateName) {
        // An object without the key counts as an empty name and is passed over.
        return IndexIn(file, [&](const Json& o) { return o.value("template", "") == templateName; });
    }
    std::size_t FirstOfKind(const std::string& file, const std::string& kind) {
        return IndexIn(file, [&](const Json& o) { return o.value("kind", "") == kind; });
    }
};

// One way to break the content together with the error expected from it. The function runs only
// after the copy is renewed, so the indices it looks up belong to the files being edited.
struct BrokenContent {
    const char* name;
    std::function<std::string(BrokenContentTest&)> breakIt;  // returns the JSON path expected
    const char* file;                                        // the end of the file expected
    const char* problem;                                     // part of the problem expected
};

// Builds the path of a value inside a world object: index 2 with "/settings/ZoneIndex" gives
// "/objects/2/settings/ZoneIndex".
std::string At(std::size_t index, const std::string& rest) {
    return "/objects/" + std::to_string(index) + rest;
}

// Both the validation test and the start-up test go through this list. Each entry introduces a
// single fault, because loading stops at the first one it meets and a second could hide it.
const BrokenContent kCases[] = {
    {"a mine in a zone that does not exist",
     [](BrokenContentTest& t) {
         // The edit changes a value and moves no objects, so the index found here is still right
         // for the path returned.
         const std::size_t i = t.FirstOfTemplate("worlds/Basic/mines.json", "mines/rock");
         t.Edit("worlds/Basic/mines.json", [i](Json& j) { j["objects"][i]["settings"]["zone"] = 99; });
         return At(i, "/settings/zone");
     },
     "worlds/Basic/mines.json", "no zone of this location has the ZoneIndex 99"},
    {"two zones with one index",
     [](BrokenContentTest& t) {
         // Object 2 takes an index that is already in use. The error is placed at this object and
         // names the zone that has the index.
         t.Edit("worlds/Basic/zones.json", [](Json& j) { j["objects"][2]["settings"]["ZoneIndex"] = 1; });
         return At(2, "/settings/ZoneIndex");
     },
     "worlds/Basic/zones.json", "ZoneIndex 1 is already the index of Zone01_Tree"},
    {"a negative zone index",
     [](BrokenContentTest& t) {
         t.Edit("worlds/Tutorial/zones.json", [](Json& j) { j["objects"][0]["settings"]["ZoneIndex"] = -1; });
         return At(0, "/settings/ZoneIndex");
     },
     "worlds/Tutorial/zones.json", "expected a whole number of 0 or more, found -1"},
    {"a booster-free zone that does not exist",
     [](BrokenContentTest& t) {
         // Zone 0 is accepted and 77 is not, so the expected path ends in /1, the position of the
         // wrong entry and not its value.
         t.Edit("worlds/Basic.json", [](Json& j) {
             j["objects"][0]["settings"]["ignorBoosterZones"] = Json::array({0, 77});
         });
         return At(0, "/settings/ignorBoosterZones/1");
     },
     "worlds/Basic.json", "no zone of this location has the ZoneIndex 77"},
    {"a zone group naming something that is not a zone",
     [](BrokenContentTest& t) {
         t.Edit("worlds/Basic/zones.json", [](Json& j) {
             j["objects"][1]["settings"]["MultiUnlockZones"] = Json::array({"basic_spawn"});
         });
         return At(1, "/settings/MultiUnlockZones/0");
     },
     "worlds/Basic/zones.json", "'basic_spawn' is not a zone"},
    {"a zone waiting for a building the location lacks",
     [](BrokenContentTest& t) {
         // Looks for a zone that waits for a building. The check for settings comes first because
         // reading an absent key of a const object is undefined.
         const std::size_t i = t.IndexIn("worlds/Basic/zones.json", [](const Json& o) {
             return o.contains("settings") && o["settings"].contains("needBuild");
         });
         t.Edit("worlds/Basic/zones.json",
                [i](Json& j) { j["objects"][i]["settings"]["needBuild"]["BuildType"] = "Crest"; });
         return At(i, "/settings/needBuild/BuildType");
     },
     "worlds/Basic/zones.json", "this location has no building of the BuildType 'Crest'"},
    {"a zone price of zero",
     [](BrokenContentTest& t) {
         // Zero is the nearest whole number that is refused, since a price has to be positive.
         t.Edit("worlds/Basic/zones.json", [](Json& j) { j["objects"][1]["settings"]["price"]["Wood"] = 0; });
         return At(1, "/settings/price/Wood");
     },
     "worlds/Basic/zones.json", "a price must be positive"},
    {"a mine without health",
     [](BrokenContentTest& t) {
         const std::size_t i = t.FirstOfTemplate("worlds/Basic/mines.json", "mines/tree");
         t.Edit("worlds/Basic/mines.json", [i](Json& j) { j["objects"][i]["settings"]["fullHealth"] = 0; });
         return At(i, "/settings/fullHealth");
     },
     "worlds/Basic/mines.json", "expected a whole number above 0, found 0"},
    {"a mine with a negative reach",
     [](BrokenContentTest& t) {
         const std::size_t i = t.FirstOfTemplate("worlds/Basic/mines.json", "mines/ore");
         t.Edit("worlds/Basic/mines.json", [i](Json& j) { j["objects"][i]["settings"]["radius"] = -0.5; });
         return At(i, "/settings/radius");
     },
     "worlds/Basic/mines.json", "expected a number above 0, found -0.5"},
    {"a pick-up nobody can touch",
     [](BrokenContentTest& t) {
         const std::size_t i = t.FirstOfKind("worlds/Tutorial/mines.json", "PickUpResource");
         t.Edit("worlds/Tutorial/mines.json", [i](Json& j) { j["objects"][i]["settings"]["radius"] = 0; });
         return At(i, "/settings/radius");
     },
     "worlds/Tutorial/mines.json", "expected a number above 0, found 0"},
    {"a building marker without reach",
     [](BrokenContentTest& t) {
         const std::size_t i = t.FirstOfKind("worlds/Basic/builds.json", "FireplaceBuild");
         t.Edit("worlds/Basic/builds.json",
                [i](Json& j) { j["objects"][i]["settings"]["triggerRadius"] = 0; });
         return At(i, "/settings/triggerRadius");
     },
     "worlds/Basic/builds.json", "expected a number above 0, found 0"},
    {"a fireplace whose volume reaches past its heal distance",
     [](BrokenContentTest& t) {
         const std::size_t i = t.FirstOfKind("worlds/Basic/builds.json", "FireplaceBuild");
         // The volume may reach as far as the heal distance of 3 but not past it, so 3.5 is
         // refused.
         t.Edit("worlds/Basic/builds.json",
                [i](Json& j) { j["objects"][i]["settings"]["healRadius"] = 3.5; });
         return At(i, "/settings/healRadius");
     },
     "worlds/Basic/builds.json", "the heal volume reaches no farther than the heal distance of 3"},
    {"a portal below level 0",
     [](BrokenContentTest& t) {
         const std::size_t i = t.FirstOfKind("worlds/Tutorial/builds.json", "PortalBuild");
         t.Edit("worlds/Tutorial/builds.json",
                [i](Json& j) { j["objects"][i]["settings"]["startLevel"] = -1; });
         return At(i, "/settings/startLevel");
     },
     "worlds/Tutorial/builds.json", "a portal's start level is not negative"},
    {"a storage that keeps nothing",
     [](BrokenContentTest& t) {
         const std::size_t i = t.FirstOfKind("worlds/Basic/builds.json", "MainStorageBuild");
         // The list is empty and has no entry to point at, so the error names the list itself.
         t.Edit("worlds/Basic/builds.json",
                [i](Json& j) { j["objects"][i]["settings"]["resources"] = Json::array(); });
         return At(i, "/settings/resources");
     },
     "worlds/Basic/builds.json", "a storage keeps at least one resource"},
    {"a mine template that includes itself",
     [](BrokenContentTest& t) {
         // The children are replaced by a single reference to the template itself, so the fault is
         // at index 0. Following it without a check would never end.
         t.Edit("templates/mines/tree.json", [](Json& j) {
             j["children"] = Json::array({Json{{"template", "mines/tree"}}});
         });
         return std::string("/children/0/template");
     },
     "templates/mines/tree.json", "templates/mines/tree.json includes itself"},
    {"a missing body template",
     [](BrokenContentTest& t) {
         // The error belongs to the config file that names the template, not to the template file
         // that does not exist.
         t.Edit("config/builds.json",
                [](Json& j) { j["buildPresets"][1]["buildBody"][2] = "builds/nothing"; });
         return std::string("/buildPresets/1/buildBody/2");
     },
     "config/builds.json", "no template 'builds/nothing': templates/builds/nothing.json does not exist"},
    {"a body template that includes itself",
     [](BrokenContentTest& t) {
         // Here the existing children stay and the reference is appended, so its index depends on
         // the file: after two children it would be 2. Edit runs the change before it returns, so
         // the index is set when the path is built.
         std::size_t last = 0;
         t.Edit("templates/builds/fireplace_1.json", [&last](Json& j) {
             j["children"].push_back(Json{{"template", "builds/fireplace_1"}});
             last = j["children"].size() - 1;
         });
         return "/children/" + std::to_string(last) + "/template";
     },
     "templates/builds/fireplace_1.json", "templates/builds/fireplace_1.json includes itself"},
    {"a flat body part",
     [](BrokenContentTest& t) {
         // One zero axis is enough for the size to be refused, even though the other two are 1.
         t.Edit("templates/builds/armory_2.json", [](Json& j) {
             j["children"][0]["settings"]["size"] = Json::array({1, 0, 1});
         });
         return std::string("/children/0/settings/size");
     },
     "templates/builds/armory_2.json", "a size cannot be zero"},
};

TEST_F(BrokenContentTest, CheckDataStopsAtTheEntryAtFault) {
    for (const BrokenContent& c : kCases) {
        SCOPED_TRACE(c.name);
        // Without a new copy the fault of an earlier case would still be there and could be
        // reported instead.
        Fresh();
        const std::string path = c.breakIt(*this);
        try {
            GameApp::ValidateContent((root / "content").string());
            // Loading without an error is a failure in itself, and the loop goes on to the
            // remaining cases.
            ADD_FAILURE() << "the broken content passed";
        } catch (const DataError& e) {
            // The full file name starts with the temporary directory, so only its end is compared.
            // The path must match exactly, and the problem has to contain the expected part.
            EXPECT_TRUE(e.File().ends_with(c.file)) << e.what();
            EXPECT_EQ(e.Path(), path) << e.what();
            EXPECT_NE(e.Problem().find(c.problem), std::string::npos) << e.what();
        }
    }
}

// A normal start runs the same loading: it stops before the save database is created.
TEST_F(BrokenContentTest, StartUpStopsBeforeAnythingIsWritten) {
    for (const BrokenContent& c : kCases) {
        SCOPED_TRACE(c.name);
        Fresh();
        // Only the damage matters here. The returned path is already checked by the test above.
        c.breakIt(*this);
        GameAppOptions options;
        options.contentDir = (root / "content").string();
        // This directory lies under the root, so renewing the copy also removes what an earlier
        // case might have left in it.
        options.dataDir = (root / "save").string();
        options.seed = 1;
        // The application is constructed inside the macro, so the error has to come from the
        // constructor itself, before any frame runs.
        EXPECT_THROW(GameApp app(options), DataError);
        EXPECT_FALSE(fs::exists(root / "save" / "emberhold.db"));
    }
}

TEST_F(BrokenContentTest, TheShippedContentPasses) {
    // The counterpart of the cases above: the same copy without an edit must load, which shows
    // that their errors come from the edits and not from the copying.
    EXPECT_NO_THROW(GameApp::ValidateContent((root / "content").string()));
}

}  // namespace
}  // namespace eh
