/*
 * Checks the shipped player_storage.json as it stands and then with one deliberate fault at a
 * time. The first test reads the real file through PlayerStorage::ReadData and looks at its main
 * values. The second breaks a fresh copy of the same file for each case, so the DataError comes
 * from that one edit, and compares the error's file, path and text. Both rest on the shipped
 * content, so changing its keys or its tutorial tasks can call for changes here.
 */
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/storage/DataNode.h"
#include "game/save/PlayerStorage.h"

namespace eh {
namespace {

using Json = nlohmann::ordered_json;
const std::string kShippedFile = std::string(EH_DATA_DIR) + "/config/player_storage.json";

TEST(PlayerStorageData, TheShippedStoreIsAuthoredInFull) {
    PlayerStorage storage;
    storage.ReadData(DataNode::LoadFile(kShippedFile));

    EXPECT_EQ(storage.playerPrefsSaveString, "_playerSave_template");
    EXPECT_GT(storage.PlayerParams.MoveSpeed(), 0.0f);
    EXPECT_GT(storage.PlayerParams.CameraBaseOffset.y, 0.0f) << "the camera looks down at the hero";
    // One task for every tutorial task there is.
    for (TutorialTaskType type : AllValues<TutorialTaskType>()) {
        // None is left out of the rule; each other type must occur exactly once, so a missing task
        // and a doubled one both fail.
        if (type == TutorialTaskType::None) continue;
        int tasks = 0;
        for (const TutorialTask& task : storage.PlayerTutorial.TutorialTasks)
            if (task.TutorialTaskType == type) ++tasks;
        EXPECT_EQ(tasks, 1) << ToString(type);
    }
}

struct BrokenCase {
    std::function<void(Json&)> breakIt;
    const char* path;
    // Matched as a part of the message; an empty string is found in any text, so such a case
    // checks only the file and the path.
    const char* problem;
};

TEST(PlayerStorageData, AFaultNamesTheFileThePathAndWhatIsWrong) {
    // A missing key is reported at its parent, with the key named in the text, while an unknown
    // key is reported at its own path.
    const BrokenCase cases[] = {
        {[](Json& d) { d["PlayerParams"]["BaseSpeed"] = 0; }, "/PlayerParams/BaseSpeed",
         "must be above 0, found 0"},
        {[](Json& d) { d["PlayerParams"]["SpeedMultiplier"] = -1.5; }, "/PlayerParams/SpeedMultiplier",
         "must be above -1 for the hero to move, found -1.5"},
        {[](Json& d) { d["PlayerParams"].erase("CameraBaseOffset"); }, "/PlayerParams", "CameraBaseOffset"},
        {[](Json& d) { d["PlayerParams"]["BaseSped"] = 5; }, "/PlayerParams/BaseSped", "unknown key"},
        {[](Json& d) { d["PlayerTutorial"]["TutorialTasks"][1]["TutorialTaskType"] = "CollectWood_01"; },
         "/PlayerTutorial/TutorialTasks/1/TutorialTaskType", "a second task of the type 'CollectWood_01'"},
        {[](Json& d) { d["PlayerTutorial"]["TutorialTasks"][2]["TutorialTaskValue"] = -1; },
         "/PlayerTutorial/TutorialTasks/2/TutorialTaskValue", "must not be negative"},
        {[](Json& d) { d["PlayerTutorial"]["TutorialTasks"][0]["TutorialTaskTitle"] = ""; },
         "/PlayerTutorial/TutorialTasks/0/TutorialTaskTitle", "is empty"},
        {[](Json& d) { d["PlayerTutorial"]["TutorialTasks"][0]["TutorialTaskType"] = "CollectWood"; },
         "/PlayerTutorial/TutorialTasks/0/TutorialTaskType", "unknown TutorialTaskType 'CollectWood'"},
        {[](Json& d) { d["playerPrefsSaveString"] = ""; }, "/playerPrefsSaveString", "is empty"},
        {[](Json& d) { d["NeedShowTerms"] = "no"; }, "/NeedShowTerms", ""},
    };
    const Json shipped = Json::parse(DataNode::LoadFile(kShippedFile).Raw().dump());
    for (const BrokenCase& c : cases) {
        Json broken = shipped;
        c.breakIt(broken);
        PlayerStorage storage;
        try {
            storage.ReadData(DataNode::Parse(broken.dump(), "player_storage.json"));
            // Reached only when neither Parse nor ReadData threw; without it, a fault that is let
            // through would pass the case silently.
            ADD_FAILURE() << "accepted: " << c.path;
        } catch (const DataError& error) {
            EXPECT_EQ(error.File(), "player_storage.json");
            EXPECT_EQ(error.Path(), c.path) << error.what();
            EXPECT_NE(error.Problem().find(c.problem), std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace eh
