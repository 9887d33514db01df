/*
 * Checks that zone prices can be found in world files and rewritten in place, with the rest of the
 * text untouched. Each test gets a fresh temporary directory holding a world file and the zones
 * file it includes. ZonePriceFiles reads them when constructed, so a test that needs other
 * contents must write them first. Expected results are made by editing the original strings and
 * comparing whole files, which catches any change of layout.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "game/boot/ZonePriceFiles.h"

namespace eh::test {
namespace {

// A world file that includes a zones file, in the layouts designers write.
constexpr const char* kWorld = R"({
  "comment": "a world",
  "objects": [
    {"kind": "Location", "name": "L", "children": [
      {"include": "worlds/W/zones.json"}
    ]},
    {"kind": "Zone", "name": "Z3", "settings": {"ZoneIndex": 3, "price": {"Wood": 7}}}
  ]
}
)";

// The one-space indentation and the extra spaces before the 5 are deliberate test data: parsing
// and printing the JSON again would lose them, and the comparison would fail.
constexpr const char* kZones =
    "{\n"
    " \"objects\": [\n"
    "  {\n"
    "   \"kind\": \"Zone\",\n"
    "   \"name\": \"Z1\",\n"
    "   \"settings\": {\n"
    "    \"ZoneIndex\": 1,\n"
    "    \"price\": {\n"
    "     \"Wood\": 10,\n"
    "     \"Rock\":   5\n"
    "    },\n"
    "    \"IsHubZone\": true\n"
    "   }\n"
    "  },\n"
    "  {\n"
    "   \"kind\": \"Zone\",\n"
    "   \"name\": \"Z2\",\n"
    "   \"settings\": {\n"
    "    \"ZoneIndex\": 2,\n"
    "    \"price\": {\n"
    "     \"Rock\": 30\n"
    "    }\n"
    "   }\n"
    "  }\n"
    " ]\n"
    "}\n";

class ZonePriceFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's files;
        // what an earlier process with the same id left behind is removed first.
        dir_ = std::filesystem::temp_directory_path() / ("eh_prices_" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_ / "worlds" / "W");
        Write("worlds/W.json", kWorld);
        Write("worlds/W/zones.json", kZones);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    void Write(const std::string& file, const std::string& text) {
        // Binary mode keeps line ends as they are, which the byte comparisons need. The temporary
        // stream closes at the end of the statement, so the file is complete before anything reads
        // it.
        std::ofstream(dir_ / file, std::ios::binary) << text;
    }
    std::string Read(const std::string& file) const {
        std::ifstream in(dir_ / file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    std::string Dir() const { return dir_.string(); }

    std::filesystem::path dir_;
};

// A pointer counts from the root of the file that holds the zone, not from the place of the
// include: Z1 is /objects/0 although its file is included below the Location.
TEST_F(ZonePriceFilesTest, FindsEveryZoneThroughTheIncludes) {
    const ZonePriceFiles files(Dir(), "W");
    ASSERT_TRUE(files.Find(1));
    EXPECT_EQ(files.Find(1)->file, Dir() + "/worlds/W/zones.json");
    EXPECT_EQ(files.Find(1)->pointer, "/objects/0");
    EXPECT_EQ(files.Find(2)->pointer, "/objects/1");
    EXPECT_EQ(files.Find(3)->file, Dir() + "/worlds/W.json");
    EXPECT_FALSE(files.Find(4));
}

TEST_F(ZonePriceFilesTest, RewritesOnlyThePricesByteForByte) {
    const ZonePriceFiles files(Dir(), "W");
    const auto changed = files.Write({
        {1, {{ResourceType::Wood, 120}, {ResourceType::Rock, 60}}},  // the same resources: numbers only
        {2, {{ResourceType::Wood, 145}}},                            // other resources: the object anew
        {3, {{ResourceType::Wood, 175}, {ResourceType::Metal, 5}}},  // a one-line object stays one line
    });
    // Three zones change but they lie in two files, and Write returns one entry for each file
    // changed.
    EXPECT_EQ(changed.size(), 2u);
    std::string zones = kZones;
    zones.replace(zones.find("10,"), 2, "120");
    // Three spaces stand before the 5; the match covers the last two, so all three must survive in
    // front of the 60.
    zones.replace(zones.find("  5"), 3, "  60");
    zones.replace(zones.find("{\n     \"Rock\": 30\n    }"),
                  std::string("{\n     \"Rock\": 30\n    }").size(), "{\n     \"Wood\": 145\n    }");
    EXPECT_EQ(Read("worlds/W/zones.json"), zones);
    std::string world = kWorld;
    // The new object has one resource more than the old one and still goes on the same line.
    world.replace(world.find("{\"Wood\": 7}"), std::string("{\"Wood\": 7}").size(),
                  "{\"Wood\": 175, \"Metal\": 5}");
    EXPECT_EQ(Read("worlds/W.json"), world);
}

TEST_F(ZonePriceFilesTest, LeavesFilesWhosePricesStayTheSame) {
    // Comparing contents alone would not notice a file rewritten with the same bytes, so the write
    // time is compared as well.
    const auto before = std::filesystem::last_write_time(dir_ / "worlds/W/zones.json");
    const ZonePriceFiles files(Dir(), "W");
    EXPECT_TRUE(files.Write({{1, {{ResourceType::Wood, 10}, {ResourceType::Rock, 5}}}}).empty());
    EXPECT_EQ(std::filesystem::last_write_time(dir_ / "worlds/W/zones.json"), before);
    EXPECT_EQ(Read("worlds/W/zones.json"), kZones);
}

TEST_F(ZonePriceFilesTest, RefusesAZoneWithoutAPriceAndChangesNothing) {
    // Cuts the price object out of zone 2 together with the comma before it, so the file stays
    // valid JSON and only the price is missing.
    Write("worlds/W/zones.json",
          std::string(kZones).replace(
              std::string(kZones).find("\"ZoneIndex\": 2,\n    \"price\": {\n     \"Rock\": 30\n    }"),
              std::string("\"ZoneIndex\": 2,\n    \"price\": {\n     \"Rock\": 30\n    }").size(),
              "\"ZoneIndex\": 2"));
    const std::string before = Read("worlds/W/zones.json");
    const ZonePriceFiles files(Dir(), "W");
    // Zone 1 is valid and comes first in the request. Its new price must not reach the file
    // either, so all zones have to be checked before anything is written.
    EXPECT_THROW(files.Write({{1, {{ResourceType::Wood, 20}}}, {2, {{ResourceType::Wood, 30}}}}),
                 std::runtime_error);
    EXPECT_EQ(Read("worlds/W/zones.json"), before);
}

}  // namespace
}  // namespace eh::test
