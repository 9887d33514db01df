/*
 * Pins the numbers and names of the game's enumerations, so that a reordered, renamed or inserted
 * enumerator fails a test. A table fixes selected numbers, and a typed test then walks the value
 * list of each listed enumeration and sends every entry through text and integer and back. The
 * rest covers what falls outside those lists: unknown names and numbers, names read through
 * DataNode, and tag strings that can be changed at run time.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/storage/DataNode.h"
#include "game/core/Enums.h"
#include "game/core/Tags.h"

namespace eh {
namespace {

// Numbers that saved documents and authored data depend on.
TEST(EnumNumbers, FixedValuesThatDoNotFollowDeclarationHabits) {
    struct Case {
        int actual;
        int expected;
        const char* what;
    };
    // The place of None differs by type: it is 4 in ResourceType, between Metal at 3 and Ore at 5,
    // but 16 in BuildType and 0 in EnemyType. Code cannot assume that zero means none.
    const Case cases[] = {
        {ToInt(ResourceType::Metal), 3, "ResourceType::Metal"},
        {ToInt(ResourceType::None), 4, "ResourceType::None"},
        {ToInt(ResourceType::Ore), 5, "ResourceType::Ore"},
        {ToInt(ResourceType::FireArtifact), 14, "ResourceType::FireArtifact"},
        {ToInt(BuildType::Armory), 0, "BuildType::Armory"},
        {ToInt(BuildType::PortalTutorial), 15, "BuildType::PortalTutorial"},
        {ToInt(BuildType::None), 16, "BuildType::None"},
        {ToInt(StorageType::None), 3, "StorageType::None"},
        {ToInt(ZoneVariant::Crystal), 7, "ZoneVariant::Crystal"},
        {ToInt(ZoneVariant::None), 8, "ZoneVariant::None"},
        {ToInt(WorldType::Tutorial), 0, "WorldType::Tutorial"},
        {ToInt(WorldType::Basic), 1, "WorldType::Basic"},
        {ToInt(EnemyType::None), 0, "EnemyType::None"},
        {ToInt(HeroToolType::None), 0, "HeroToolType::None"},
        {ToInt(QuestType::None), 0, "QuestType::None"},
        {ToInt(TutorialTaskType::None), 0, "TutorialTaskType::None"},
        {ToInt(BoosterType::None), 0, "BoosterType::None"},
        {ToInt(AttackerType::None), 0, "AttackerType::None"},
        {ToInt(FenceType::Thirtieth), 29, "FenceType::Thirtieth"},
        {ToInt(PlayerPropertyType::NearAttackSpeed), 13, "PlayerPropertyType::NearAttackSpeed"},
        {ToInt(ParticleType::RockHit), 14, "ParticleType::RockHit"},
        {ToInt(PlacementType::rwd_skip_attack), 15, "PlacementType::rwd_skip_attack"},
        {ToInt(ADSResult::Start), 6, "ADSResult::Start"},
        {ToInt(UIPanelType::PopUpAttack), 9, "UIPanelType::PopUpAttack"},
        {ToInt(SoundType::BuildUpgrade), 12, "SoundType::BuildUpgrade"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.actual, c.expected) << c.what;

    EXPECT_EQ(FromInt<ResourceType>(4), ResourceType::None);
    EXPECT_EQ(FromInt<ResourceType>(5), ResourceType::Ore);
    // A zeroed field means Wood / Armory, not None.
    EXPECT_EQ(ResourceType{}, ResourceType::Wood);
    EXPECT_EQ(BuildType{}, BuildType::Armory);
}

template <class E>
class EveryEnum : public ::testing::Test {};

using AllEnums =
    ::testing::Types<ResourceType, BuildType, WorkbenchType, StorageType, EquipType, TrapType, FenceType,
                     WorldType, ZoneVariant, Anchor, TimeOfDay, LevelResult, EnemyType, EnemyState,
                     AttackerType, HeroToolType, PlayerPropertyType, BoosterType, BoosterDropType, QuestType,
                     TutorialTaskType, TutorialStep, TaskType, UIPanelType, CameraType, SoundType,
                     ParticleType, ADSType, PlacementType, ADSResult, RateUsReason, UpgradeCategory,
                     UpgradeType, CreateType, PopUpType, ShowReason, PopUpResult>;
TYPED_TEST_SUITE(EveryEnum, AllEnums);

// Takes each value by name through ToString and TryParse, then by number through ToInt and
// FromInt, expecting the same value back. The set catches two values that share a name, which
// would make parsing ambiguous.
TYPED_TEST(EveryEnum, NamesAndNumbersRoundTripInNumericOrder) {
    using E = TypeParam;
    const auto& values = AllValues<E>();
    // Fatal, because front and back below are undefined on an empty list.
    ASSERT_FALSE(values.empty());
    std::set<std::string> names;
    // One below the lowest allowed number, so that a first value of 0 passes the strictly greater
    // check.
    int previous = -1;
    for (E value : values) {
        const std::string_view name = ToString(value);
        EXPECT_FALSE(name.empty()) << ToInt(value);
        EXPECT_TRUE(names.insert(std::string(name)).second) << "duplicate name " << name;
        E parsed{};
        ASSERT_TRUE(TryParse(name, parsed)) << name;
        EXPECT_EQ(parsed, value) << name;
        EXPECT_EQ(FromInt<E>(ToInt(value)), value);
        EXPECT_GT(ToInt(value), previous) << "not in numeric order at " << name;
        previous = ToInt(value);
    }
    // Every enumeration here runs from 0 without gaps.
    EXPECT_EQ(ToInt(values.front()), 0);
    // The numbers rise strictly from 0, so a last number of size minus one leaves no room for a
    // gap: five values must be 0 to 4.
    EXPECT_EQ(ToInt(values.back()), static_cast<int>(values.size()) - 1);
}

TEST(EnumNames, UnknownNamesAndNumbersAreReportedNotInvented) {
    // Starts at a value other than the zero default, so the check after the three failed parses
    // shows that TryParse left its output alone.
    ResourceType out = ResourceType::Rock;
    EXPECT_FALSE(TryParse("Gold", out));
    EXPECT_FALSE(TryParse("wood", out));  // names are case-sensitive, as in the data files
    EXPECT_FALSE(TryParse("", out));
    EXPECT_EQ(out, ResourceType::Rock);

    const auto unknown = FromInt<ResourceType>(99);
    EXPECT_EQ(ToInt(unknown), 99);  // kept, so a re-saved document loses nothing
    EXPECT_TRUE(ToString(unknown).empty());
    EXPECT_FALSE(IsDefined(unknown));
    EXPECT_TRUE(IsDefined(ResourceType::None));
    EXPECT_EQ(NameOrNumber(unknown), "99");  // log lines and reports tell unknown numbers apart
    EXPECT_EQ(NameOrNumber(FromInt<BuildType>(-3)), "-3");
    EXPECT_EQ(NameOrNumber(ResourceType::None), "None");
}

TEST(EnumNames, TypeNamesAndMisspeltValueNames) {
    EXPECT_EQ(EnumTypeName(ResourceType{}), "ResourceType");
    EXPECT_EQ(EnumTypeName(PlacementType{}), "PlacementType");
    // These spellings are the names that ToString gives and TryParse accepts, so correcting one in
    // the enumeration changes what named data must contain.
    EXPECT_EQ(ToString(AttackerType::Surviver), "Surviver");
    EXPECT_EQ(ToString(ParticleType::QusetPuzzleDestroyRopes), "QusetPuzzleDestroyRopes");
    EXPECT_EQ(ToString(PlacementType::Int_on_level_complite), "Int_on_level_complite");
    EXPECT_EQ(ToString(BuildType::Workbench_Brick), "Workbench_Brick");
}

TEST(EnumNames, AuthoredDataReadsEnumerationsByName) {
    // The file name is only a label carried into errors; the text comes from the literal.
    const auto data = DataNode::Parse(R"({"kind":"Ore","zone":"Bridge","bad":"Gold"})", "zones.json");
    EXPECT_EQ(data["kind"].Enum<ResourceType>(), ResourceType::Ore);
    // This form takes a fallback for an absent key: "zone" is present and gives Bridge, while
    // "missing" gives None.
    EXPECT_EQ(data.Enum<ZoneVariant>("zone", ZoneVariant::None), ZoneVariant::Bridge);
    EXPECT_EQ(data.Enum<ZoneVariant>("missing", ZoneVariant::None), ZoneVariant::None);
    // Caught by hand rather than with a throw macro, because the error's file and problem text are
    // checked too.
    try {
        (void)data["bad"].Enum<ResourceType>();
        FAIL() << "an unknown name must be an error";
    } catch (const DataError& e) {
        EXPECT_EQ(e.File(), "zones.json");
        EXPECT_NE(e.Problem().find("unknown ResourceType 'Gold'"), std::string::npos) << e.Problem();
    }
}

TEST(Tags, StartAtTheirLabelsAndCanBeRenamed) {
    EXPECT_EQ(Tags::Player(), "Player");
    EXPECT_EQ(Tags::PickUp(), "PickUp");
    EXPECT_EQ(Tags::Wall(), "Wall");
    EXPECT_EQ(Tags::TutorialParticle(), "TutorialParticle");
    Tags::SetEnemy("Monster");
    EXPECT_EQ(Tags::Enemy(), "Monster");
    // The tag is shared static state, so the default is put back for tests that run later in the
    // same process.
    Tags::SetEnemy("Enemy");
    EXPECT_EQ(Tags::Enemy(), "Enemy");
}

}  // namespace
}  // namespace eh
