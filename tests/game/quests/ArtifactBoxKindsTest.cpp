/*
 * Writes small worlds as JSON files, builds them with SceneBuilder and checks the boxes or the
 * error that come out. The fixture registers the scene kinds once and gives a test a temporary
 * data root, which it removes afterwards. One test builds sound data and inspects the components;
 * the other sends a table of broken data through ErrorOf and matches the messages.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>

#include "engine/runtime/Scene.h"
#include "game/core/SceneBuilder.h"
#include "game/quests/ArtifactBoxPuzzle.h"
#include "game/quests/ArtifactBoxRoots.h"
#include "game/quests/BoxRoots.h"
#include "game/quests/KeyBoxButton.h"
#include "game/quests/KeyBoxUI.h"
#include "game/quests/KeyBoxUIButton.h"
#include "game/quests/KeyBoxUIPuzzle.h"

namespace eh {
namespace {

// Boxes written as world data and built by the game's scene kinds.
class ArtifactBoxKindsTest : public ::testing::Test {
protected:
    // Needs no scene or fixture object, so one call before the first test serves the suite.
    static void SetUpTestSuite() { RegisterAllKinds(); }
    void SetUp() override {
        // The process id keeps test processes that run side by side out of each other's folders.
        root = std::filesystem::temp_directory_path() / ("eh-boxes-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root / "worlds");
    }
    void TearDown() override { std::filesystem::remove_all(root); }
    // `objects` is the inside of the JSON array: objects with commas between them and no outer
    // brackets. A later call replaces the earlier world.
    void WriteWorld(const std::string& objects) {
        // The stream is a temporary, so the file is closed at the end of this statement, before a
        // builder reads it.
        std::ofstream(root / "worlds/W.json") << R"({"objects": [)" << objects << "]}";
    }
    // Gives the text of the DataError, or an empty string when the build raises none. Another type
    // of exception passes through and fails the test.
    std::string ErrorOf(const std::string& objects) {
        WriteWorld(objects);
        Scene scene;
        SceneBuilder builder(scene, root.string());
        try {
            builder.BuildWorld("W");
        } catch (const DataError& e) {
            return e.what();
        }
        return "";
    }

    std::filesystem::path root;
};

TEST_F(ArtifactBoxKindsTest, APuzzleBoxIsBuiltWithItsPanelButtonAndFloorButtons) {
    WriteWorld(R"({"kind": "ArtifactBoxPuzzle", "name": "Puzzle", "settings": {"boxIndex": 3,
                   "code": [2, 1], "reward": {"FireArtifact": 2}}, "children": [
                   {"kind": "KeyBoxButton", "name": "B1", "settings": {"ButtonNumber": 1}},
                   {"kind": "KeyBoxButton", "name": "B2", "settings": {"ButtonNumber": 2}}]},
                  {"kind": "ArtifactBoxRoots", "name": "Roots", "settings": {"boxIndex": 4,
                   "rootPieces": 5, "reward": {"Coin": 10}}})");
    Scene scene;
    SceneBuilder builder(scene, root.string());
    builder.BuildWorld("W");
    auto* puzzle = scene.Root().GetComponentInChildren<ArtifactBoxPuzzle>(true);
    ASSERT_NE(puzzle, nullptr);
    EXPECT_EQ(puzzle->boxIndex, 3);
    ASSERT_NE(puzzle->keyBoxUI, nullptr);
    EXPECT_EQ(puzzle->keyBoxUI->UIButton->GetNode().name, "PuzzleOpenButton");
    // The code [2, 1] has two digits, and a digit gets one entry.
    EXPECT_EQ(dynamic_cast<KeyBoxUIPuzzle*>(puzzle->keyBoxUI)->NumericChests.size(), 2u);
    EXPECT_EQ(puzzle->keyBoxButtons.size(), 2u) << "the buttons register with their box as they wake";
    auto* roots = scene.Root().GetComponentInChildren<ArtifactBoxRoots>(true);
    ASSERT_NE(roots, nullptr);
    ASSERT_NE(roots->BoxRoots, nullptr);
    EXPECT_EQ(roots->BoxRoots->treeElements.size(), 5u);
    // Ten coins are one kind of reward and so one entry, not ten.
    EXPECT_EQ(roots->boxContents.size(), 1u);
}

TEST_F(ArtifactBoxKindsTest, BrokenBoxDataNamesThePathAndTheFault) {
    struct Case {
        const char* objects;
        const char* fault;
    };
    // In the 'n' case an object with that id does exist, so the complaint is about what it is and
    // not about a missing id. The first case also pins the full path down to the misspelt key.
    const Case cases[] = {
        {R"({"kind": "ArtifactBox", "settings": {"boxIndex": 0, "price": {"Wod": 5}, "reward": {"Coin": 1}}})",
         "/objects/0/settings/price/Wod: unknown resource 'Wod'"},
        {R"({"kind": "ArtifactBox", "settings": {"boxIndex": 0, "price": {"Wood": 5}}})",
         "a box needs a \"reward\""},
        {R"({"kind": "ArtifactBox", "settings": {"boxIndex": 0, "price": {"Wood": 0}, "reward": {"Coin": 1}}})",
         "a count must be positive"},
        {R"({"kind": "ArtifactBoxPuzzle", "settings": {"boxIndex": 0, "code": [4], "reward": {"Coin": 1}}})",
         "no floor button has the number 4"},
        {R"({"kind": "ArtifactBoxMonsters", "settings": {"boxIndex": 0, "reward": {"Coin": 1}}})",
         "a guarded box needs \"EnemyIdler\" children"},
        {R"({"id": "n"}, {"kind": "ArtifactBox", "settings": {"boxIndex": 0, "price": {"Wood": 1},
            "reward": {"Coin": 1}, "unlockedZones": ["n"]}})",
         "'n' is not a zone"},
        {R"({"kind": "ArtifactBoxQuest", "settings": {"boxIndex": 0, "TargetQuest": "QuestBos",
            "price": {"Key": 1}, "reward": {"Coin": 1}}})",
         "unknown QuestType 'QuestBos'"},
    };
    for (const Case& c : cases) {
        const std::string error = ErrorOf(c.objects);
        // An empty error, from a build that went through, fails both searches.
        EXPECT_NE(error.find("W.json"), std::string::npos) << error;
        EXPECT_NE(error.find(c.fault), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace eh
