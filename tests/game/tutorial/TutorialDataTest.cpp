/*
 * Checks that content validation rejects a broken tutorial chain and names the file, the JSON path
 * and the problem. Each case makes a fresh copy of the content in a temporary directory, changes
 * one target's settings in the chain file and validates the copy, so the source data stays
 * untouched.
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
constexpr const char* kChain = "worlds/Basic/tutorial.json";

// A copy of the shipped content with the Basic world's tutorial chain broken one way.
class TutorialDataTest : public ::testing::Test {
public:
    fs::path root;

    void SetUp() override {
        Time::Reset();
        // The process id keeps test processes running at the same time out of each other's
        // directory.
        root = fs::temp_directory_path() / ("eh_tutorial_data_" + std::to_string(::getpid()));
    }
    void TearDown() override { fs::remove_all(root); }
    void Fresh() {
        // The old copy must go first: it carries the last case's break, and fs::copy without an
        // overwrite option fails on files that exist.
        fs::remove_all(root);
        fs::create_directories(root);
        fs::copy(EH_DATA_DIR, root / "content", fs::copy_options::recursive);
    }
    void EditTarget(std::size_t index, const std::function<void(Json&)>& change) {
        Json json;
        {
            // The inner scope closes the file before it is opened again for writing below.
            std::ifstream in(root / "content" / kChain);
            json = Json::parse(in);
        }
        change(json["objects"][0]["children"][index]["settings"]);
        // The temporary stream is flushed and closed at the end of this statement, so validation
        // reads the finished file.
        std::ofstream(root / "content" / kChain) << json.dump(1);
    }
};

TEST_F(TutorialDataTest, ABrokenChainStopsStartUpAtTheTargetAtFault) {
    const struct {
        const char* what;
        std::size_t target;
        std::function<void(Json&)> breakIt;
        const char* path;
        const char* problem;
    } cases[] = {
        {"a target of something that cannot complete it", 1, [](Json& s) { s["object"] = "basic_spawn"; },
         "/objects/0/children/1/settings/object", "is no zone, building or pick-up"},
        {"a second target of one priority", 2, [](Json& s) { s["Priority"] = 2; },
         "/objects/0/children/2/settings/Priority", "this target would never be current"},
        {"a step that is not named", 0, [](Json& s) { s["TutorialStep"] = "Bridge"; },
         "/objects/0/children/0/settings/TutorialStep", "unknown TutorialStep 'Bridge'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        EditTarget(c.target, c.breakIt);
        try {
            GameApp::ValidateContent((root / "content").string());
            // Reached only when nothing was thrown; without it a chain that passes validation
            // would pass the test too.
            ADD_FAILURE() << "the broken chain passed";
        } catch (const DataError& e) {
            EXPECT_TRUE(e.File().ends_with(kChain)) << e.what();
            EXPECT_EQ(e.Path(), c.path) << e.what();
            EXPECT_NE(e.Problem().find(c.problem), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace eh
