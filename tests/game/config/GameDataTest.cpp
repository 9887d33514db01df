/*
 * Checks the shipped data as a whole, and the errors given for damaged copies of it. The first
 * tests load the real files and compare values that play depends on, such as night lengths and
 * lighting. The balance tests share one loaded data object, so a test that binds a progress to it
 * has to unbind it again. The last fixture copies the config folder to a temporary directory,
 * damages one file per case and compares the file, path and problem reported.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "game/config/GameData.h"

namespace eh::test {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// Comes from a macro that must be defined when this is compiled. The JSON files lie in its config
// subfolder, and the loader is given the parent directory.
const std::string kShippedData = EH_DATA_DIR;

TEST(ShippedDataTest, LoadsWithoutError) {
    GameData data;
    // An assertion that ends the test on failure, since the checks below read the loaded data.
    ASSERT_NO_THROW(LoadGameData(kShippedData, data));
    EXPECT_EQ(data.GameParameters().SessionDurationDay, 180);
    ASSERT_NE(data.gameStorage.GetTimesOfDayPreset(TimeOfDay::Night), nullptr);
    EXPECT_FALSE(data.buildsStorage.GetBuildName(BuildType::MainBuild).empty());
    // Capturing starts before the call, and the output is compared as a whole, so one extra line
    // on standard output would fail the test.
    testing::internal::CaptureStdout();
    EXPECT_EQ(CheckData(kShippedData), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "data OK\n");
}

// A Day leaves time to gather and build; the night's bar holds every night the curve makes.
TEST(ShippedDataTest, DaysAreLongerThanNightsAndTheAttackBarHoldsEveryNight) {
    GameData data;
    LoadGameData(kShippedData, data);
    const GameParameters& p = data.GameParameters();
    EXPECT_GE(p.SessionDurationDay, 150);
    const AnimationCurve& nights = data.enemiesStorage.EnemiesBalance.battleDurationCurve;
    // Nights are sampled at whole days from 1 to 40. A night must be strictly shorter than the day
    // but may equal SessionDurationNight, which fills the bar exactly.
    for (int day = 1; day <= 40; ++day) {
        const float night = nights.Evaluate(static_cast<float>(day));
        EXPECT_GE(night, 30.0f) << "day " << day;
        EXPECT_LT(night, p.SessionDurationDay) << "day " << day;
        EXPECT_LE(night, p.SessionDurationNight) << "day " << day;
    }
}

TEST(ShippedDataTest, NightIsDarkerAndColderThanDayAndTheSunShinesDownward) {
    GameData data;
    LoadGameData(kShippedData, data);
    const TimesOfDayPreset* day = data.gameStorage.GetTimesOfDayPreset(TimeOfDay::Day);
    const TimesOfDayPreset* night = data.gameStorage.GetTimesOfDayPreset(TimeOfDay::Night);
    // Both lookups can return null, so this has to pass before either preset is dereferenced.
    ASSERT_TRUE(day && night);
    EXPECT_LT(night->LightIntensity, day->LightIntensity);
    EXPECT_GT(day->LightColor.r, day->LightColor.b) << "warm daylight";
    EXPECT_GT(night->LightColor.b, night->LightColor.r) << "cold night";
    for (const TimesOfDayPreset* preset : {day, night}) {
        // The direction must have unit length, and a y below -0.3 then means that the light falls
        // at more than about 17 degrees below the horizontal.
        const glm::vec3 sun = preset->SunDirection();
        EXPECT_NEAR(glm::length(sun), 1.0f, 1e-4f);
        EXPECT_LT(sun.y, -0.3f) << "light comes from above";
    }
}

// The shipped balance must never dead-end a player: every price is payable with something that
// grows in a zone or comes out of a workbench whose own first level does not need it.
class ShippedBalanceTest : public ::testing::Test {
protected:
    // Runs once for the suite rather than once per test, so the files are read a single time and
    // the tests share the result.
    static void SetUpTestSuite() {
        data_ = new GameData;
        LoadGameData(kShippedData, *data_);
    }
    static void TearDownTestSuite() { delete data_; }
    static GameData* data_;

    // A resource needs both a catalogue entry and at least one zone variant; an entry with an
    // empty variant list counts as not gatherable.
    static bool Gatherable(ResourceType type) {
        const Resource* resource = data_->resourcesStorage.Resources.GetResource(type);
        return resource && !resource->ZoneVariants.empty();
    }
    // Goes from the product to the first workbench that lists it, and from there to the building
    // that holds the workbench. None therefore means either that no workbench makes the product or
    // that its workbench has no building.
    static BuildType WorkbenchBuildingOf(ResourceType product) {
        for (const auto& workbench : data_->resourcesStorage.WorkbenchesResources.workbencheResources)
            for (ResourceType made : workbench.ResourceTypes)
                if (made == product)
                    return data_->GameParameters().BuildsConnections.GetBuild(workbench.WorkbenchType);
        return BuildType::None;
    }
    // What a resource is worth in raw pieces: a crafted one costs its materials and a crafting cycle.
    static int Worth(ResourceType type) {
        // Recursion ends at resources without a recipe, which count as 1, so recipes must not lead
        // back to themselves. A product made from 2 raw pieces is worth 1 + 2 = 3, and one made
        // from 3 of those is worth 1 + 3 × 3 = 10.
        const Receipt* receipt = data_->resourcesStorage.GetReceipt(type);
        if (!receipt) return 1;
        int worth = 1;
        for (const InventoryItem& material : receipt->NeedMaterials)
            worth += material.Count * Worth(material.ResourceType);
        return worth;
    }
};
GameData* ShippedBalanceTest::data_ = nullptr;

TEST_F(ShippedBalanceTest, EveryPriceIsGatherableOrCraftable) {
    for (const BuildUpgrade& upgrade : data_->BuildBalances().buildUpgrades) {
        // The index is the level the building has before paying: entry 0 is the price of building
        // it in the first place.
        for (std::size_t level = 0; level < upgrade.BuildUpgradeResources.size(); ++level) {
            for (const InventoryItem& item : upgrade.BuildUpgradeResources[level].inventoryItems) {
                SCOPED_TRACE(std::string(ToString(upgrade.BuildType)) + " level " + std::to_string(level) +
                             " " + std::string(ToString(item.ResourceType)));
                // None leaves gathering as the only source, so the item must then grow in some
                // zone.
                const BuildType workbench = WorkbenchBuildingOf(item.ResourceType);
                EXPECT_TRUE(Gatherable(item.ResourceType) || workbench != BuildType::None);
                // Later levels may ask for the building's own product, because by then the
                // workbench stands and can make it.
                if (workbench == upgrade.BuildType) {
                    EXPECT_GT(level, 0u) << "a workbench cannot need its own product to be built";
                }
                if (workbench != BuildType::None) {
                    // The workbench's first level must be payable without this product.
                    for (const InventoryItem& need :
                         data_->BuildBalances().GetBuildUpgradeResources(workbench)[0].inventoryItems)
                        EXPECT_NE(need.ResourceType, item.ResourceType);
                }
            }
        }
    }
}

// The opening price has to be a single resource, Wood, in a small amount. The growth check then
// runs over every building's table.
TEST_F(ShippedBalanceTest, FirstBuildingIsCheapAndPricesGrowWithLevel) {
    const auto& fireplace = data_->BuildBalances().GetBuildUpgradeResources(BuildType::Fireplace);
    ASSERT_FALSE(fireplace.empty());
    ASSERT_EQ(fireplace[0].inventoryItems.size(), 1u);
    EXPECT_EQ(fireplace[0].inventoryItems[0].ResourceType, ResourceType::Wood);
    EXPECT_LE(fireplace[0].inventoryItems[0].Count, 25)
        << "the first building comes after about a minute of chopping";

    // Prices are compared in raw pieces so that different resources can be weighed against each
    // other: 2 crafted items worth 3 each count as 6 and so exceed 5 pieces of wood.
    for (const BuildUpgrade& upgrade : data_->BuildBalances().buildUpgrades) {
        int previous = 0;
        for (const BuildResources& step : upgrade.BuildUpgradeResources) {
            // A step without a price, such as a closing entry that only carries the last-upgrade
            // flag, is passed over and leaves previous unchanged, so the next priced step is still
            // compared with the last priced one.
            if (step.inventoryItems.empty()) continue;
            int total = 0;
            for (const InventoryItem& item : step.inventoryItems)
                total += item.Count * Worth(item.ResourceType);
            EXPECT_GT(total, previous) << ToString(upgrade.BuildType);
            previous = total;
        }
    }
}

// Raising every building together applies all the curves at once. Durations shrink as levels rise,
// so a curve that eats up its base value shows here as a result at or below 0.05.
TEST_F(ShippedBalanceTest, PropertiesStayPositiveAtEveryLevel) {
    FixedBalanceProgress progress;
    data_->Bind(&progress);
    for (int level = 0; level <= 6; ++level) {
        for (const BuildUpgrade& upgrade : data_->BuildBalances().buildUpgrades)
            progress.SetBuildLevel(upgrade.BuildType, level);
        for (PlayerPropertyType type : AllValues<PlayerPropertyType>())
            EXPECT_GT(data_->BuildBalances().GetCurrencyPropertyValue(type), 0.05f)
                << ToString(type) << " at " << level;
    }
    // The data outlives the local progress, so the pointer must be cleared before this test ends.
    // The loop uses EXPECT rather than ASSERT checks, so a failed value does not return early and
    // skip this line.
    data_->Bind(nullptr);
}

// Broken copies of the shipped files: each case changes one file and names the error it must give.
class BrokenDataTest : public ::testing::Test {
public:
    // The temporary data directory. It is public, like the helpers, because the breakIt functions
    // reach them through a reference to the fixture.
    fs::path root;

    void SetUp() override {
        // The process id and the test name keep test processes running side by side out of each
        // other's directories.
        root = fs::temp_directory_path() / ("eh_config_test_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears whatever an earlier run left under the same name, since copy_file reports an
        // error if the target already exists.
        fs::remove_all(root);
        fs::create_directories(root / "config");
        for (const auto& entry : fs::directory_iterator(fs::path(kShippedData) / "config"))
            fs::copy_file(entry.path(), root / "config" / entry.path().filename());
    }
    void TearDown() override { fs::remove_all(root); }

    Json Read(const std::string& file) {
        std::ifstream in(root / "config" / file);
        return Json::parse(in);
    }
    void Write(const std::string& file, const std::string& text) {
        // Opening the stream empties the file, and the temporary stream is closed at the end of
        // the statement, so the text is on disk before the data is loaded.
        std::ofstream(root / "config" / file) << text;
    }
    // Reads, changes and rewrites one file. The ordered JSON type keeps the keys in file order, so
    // apart from formatting only the intended change differs from the shipped copy.
    void Edit(const std::string& file, const std::function<void(Json&)>& change) {
        Json json = Read(file);
        change(json);
        Write(file, json.dump(2));
    }
};

// The path must match exactly, and an empty one means that the error belongs to the file as a
// whole or to its root object. The problem is only a fragment that the message must contain.
struct BrokenCase {
    const char* name;
    const char* file;
    std::function<void(BrokenDataTest&)> breakIt;
    const char* path;
    const char* problem;
};

TEST_F(BrokenDataTest, ErrorsNameFilePathAndFault) {
    const BrokenCase cases[] = {
        {"malformed JSON", "game_parameters.json",
         [](BrokenDataTest& t) {
             // Written as raw text, because editing a parsed document always produces valid JSON.
             // The stray word stands on the third line, which the message must name.
             t.Write("game_parameters.json", "{\n  \"SessionDurationDay\": 60,\n  oops\n}");
         },
         "", "malformed JSON at line 3"},
        {"unknown enumeration name", "resources.json",
         [](BrokenDataTest& t) {
             t.Edit("resources.json", [](Json& j) { j["resources"][0]["ResourceType"] = "Wod"; });
         },
         "/resources/0/ResourceType", "unknown ResourceType 'Wod'"},
        {"unknown resource in a price", "build_balance.json",
         [](BrokenDataTest& t) {
             t.Edit("build_balance.json", [](Json& j) {
                 // Stone is the name of a zone variant, while the resource is called Rock, so the
                 // key must be refused. It is also the last part of the reported path.
                 j["buildUpgrades"][0]["BuildUpgradeResources"][0] = {{"Stone", 3}};
             });
         },
         "/buildUpgrades/0/BuildUpgradeResources/0/Stone", "unknown ResourceType 'Stone'"},
        {"missing key", "build_balance.json",
         [](BrokenDataTest& t) { t.Edit("build_balance.json", [](Json& j) { j.erase("buildUpgrades"); }); },
         "", "missing required key 'buildUpgrades'"},
        {"wrong type", "game_parameters.json",
         [](BrokenDataTest& t) {
             t.Edit("game_parameters.json", [](Json& j) { j["SessionDurationDay"] = "sixty"; });
         },
         "/SessionDurationDay", "expected a whole number, found string"},
        {"misspelt key", "game_storage.json",
         [](BrokenDataTest& t) {
             t.Edit("game_storage.json", [](Json& j) { j["timesOfDayPresets"][1]["LightIntensty"] = 1; });
         },
         "/timesOfDayPresets/1/LightIntensty", "unknown key 'LightIntensty'"},
        {"missing tutorial text", "game_parameters.json",
         [](BrokenDataTest& t) {
             // The fixed array positions here and in other cases rely on the order of the shipped
             // files: element 13 is the Worker step. Reordering a file means updating the index
             // and the expected message.
             t.Edit("game_parameters.json", [](Json& j) { j["tutorialStepPresets"].erase(13); });
         },
         "/tutorialStepPresets", "no entry for TutorialStep 'Worker'"},
        {"missing base value", "game_parameters.json",
         [](BrokenDataTest& t) {
             t.Edit("game_parameters.json", [](Json& j) { j["baseValueProperties"].erase(0); });
         },
         "/baseValueProperties", "no entry for PlayerPropertyType 'Health'"},
        {"missing regrowth delay", "game_parameters.json",
         [](BrokenDataTest& t) {
             t.Edit("game_parameters.json", [](Json& j) { j["restoreMineObjects"].erase(8); });
         },
         "/restoreMineObjects", "no regrowth delay for ResourceType 'Coin'"},
        {"missing night lighting", "game_storage.json",
         [](BrokenDataTest& t) {
             t.Edit("game_storage.json", [](Json& j) { j["timesOfDayPresets"].erase(1); });
         },
         "/timesOfDayPresets", "no entry for TimeOfDay 'Night'"},
        {"repair table shorter than the gates", "build_balance.json",
         [](BrokenDataTest& t) {
             // Removes the seventh repair entry, which leaves the table shorter than the MainGates
             // cost table. Each table is valid alone; only comparing the two shows the fault.
             t.Edit("build_balance.json", [](Json& j) { j["itemResourcesForRepairWalls"].erase(6); });
         },
         "/itemResourcesForRepairWalls", "needs one entry per level of the MainGates cost table"},
        {"workbench product without a recipe", "resources.json",
         [](BrokenDataTest& t) { t.Edit("resources.json", [](Json& j) { j["receipts"].erase(2); }); },
         "/receipts", "no recipe for ResourceType 'Brick'"},
        {"missing file", "builds.json",
         [](BrokenDataTest& t) { fs::remove(t.root / "config" / "builds.json"); }, "",
         "cannot open the file"},
        {"number beyond a double", "game_parameters.json",
         [](BrokenDataTest& t) {
             // The JSON type cannot write out 1e999, which is beyond the range of a double. A
             // recognisable nine-digit number is stored first and its digits are then replaced in
             // the file's text.
             t.Edit("game_parameters.json", [](Json& j) { j["SessionDurationDay"] = 123456789; });
             std::ifstream in(t.root / "config" / "game_parameters.json");
             std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
             text.replace(text.find("123456789"), 9, "1e999");
             t.Write("game_parameters.json", text);
         },
         "/SessionDurationDay", "number 1e999 is out of range (line "},
        {"whole number beyond int", "game_parameters.json",
         [](BrokenDataTest& t) {
             // This is 2^32 + 1, which would turn into 1 if cut to 32 bits and pass as a valid
             // duration, so the range has to be checked before converting.
             t.Edit("game_parameters.json", [](Json& j) { j["SessionDurationDay"] = 4294967297ULL; });
         },
         "/SessionDurationDay", "whole number 4294967297 is out of range"},
        {"zero in a price", "build_balance.json",
         [](BrokenDataTest& t) {
             // The zero has to be reported, not read as a resource that costs nothing.
             t.Edit("build_balance.json",
                    [](Json& j) { j["buildUpgrades"][0]["BuildUpgradeResources"][1]["Rock"] = 0; });
         },
         "/buildUpgrades/0/BuildUpgradeResources/1/Rock", "a price must be positive, found 0"},
        {"base value of zero", "game_parameters.json",
         [](BrokenDataTest& t) {
             t.Edit("game_parameters.json", [](Json& j) { j["baseValueProperties"][0]["baseValue"] = 0; });
         },
         "/baseValueProperties/0/baseValue", "expected a number above 0, found 0"},
        {"mining radius of zero", "game_parameters.json",
         [](BrokenDataTest& t) { t.Edit("game_parameters.json", [](Json& j) { j["MinRadiusMining"] = 0; }); },
         "/MinRadiusMining", "expected a number above 0"},
        {"workbench capacity falling to nothing", "workbench_balance.json",
         [](BrokenDataTest& t) {
             // The property is found by name, but the expected path has a fixed index, so
             // CapacitySize must stay second in the list. The replaced curve drops from 10 at
             // level 0 to -10 at level 1, the level named in the message.
             t.Edit("workbench_balance.json", [](Json& j) {
                 for (Json& property : j["workbenchBalances"][0]["balanceProperties"])
                     if (property["PropertyType"] == "CapacitySize")
                         property["BalanceCurve"] = Json::parse("[[0, 10], [1, -10]]");
             });
         },
         "/workbenchBalances/0/balanceProperties/1/BalanceCurve", "CapacitySize falls to 0 at level 1"},
        {"storage capacity below one", "build_balance.json",
         [](BrokenDataTest& t) {
             // Again found by name while the path expects WoodStorage at index 4. The curve loses
             // 10 per level down to -40 at level 4; the expected text stops before the number, so
             // neither value nor level is pinned.
             t.Edit("build_balance.json", [](Json& j) {
                 for (Json& balance : j["buildBalances"])
                     if (balance["BuildType"] == "WoodStorage")
                         balance["balanceProperties"][0]["BalanceCurve"] = Json::parse("[[0, 0], [4, -40]]");
             });
         },
         "/buildBalances/4/balanceProperties/0/BalanceCurve", "CapacitySize falls to"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Called by hand to give each case an untouched copy. Without this the damage would pile
        // up, and a later case could report the fault of an earlier one.
        TearDown();
        SetUp();
        c.breakIt(*this);
        GameData data;
        try {
            LoadGameData(root.string(), data);
            // Records the failure without leaving the test, so the remaining cases still run.
            ADD_FAILURE() << "expected a data error";
        } catch (const DataError& e) {
            // Only the last part of the file's path is compared, because the temporary directory
            // differs from run to run.
            EXPECT_EQ(fs::path(e.File()).filename(), c.file);
            EXPECT_EQ(e.Path(), c.path);
            EXPECT_NE(e.Problem().find(c.problem), std::string::npos) << e.what();
        }
    }
}

// The checking entry point turns the exception into exit code 1 and one message on standard error,
// made of file, path and problem. It is searched for as a substring, so a directory in front of
// the file name does no harm.
TEST_F(BrokenDataTest, CheckDataReportsTheErrorAndFails) {
    Edit("resources.json", [](Json& j) { j["resources"][0]["ResourceType"] = "Wod"; });
    testing::internal::CaptureStderr();
    EXPECT_EQ(CheckData(root.string()), 1);
    const std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_NE(printed.find("resources.json: /resources/0/ResourceType: unknown ResourceType 'Wod'"),
              std::string::npos)
        << printed;
}

}  // namespace
}  // namespace eh::test
