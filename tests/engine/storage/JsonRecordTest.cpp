/*
 * Checks turning C++ records into JSON text and back. A record lists its fields in a Fields
 * template, which hands names and members to a visitor; Cell goes through its own JsonValue
 * specialization instead. Writing has two routes that must agree: WriteJson, and ToJson followed
 * by WriteJsonText. Strict reading reports a wrong value and leaves the target as it was, while
 * lenient reading falls back field by field and lists what it could not read. Many tests start
 * from SampleDocument and compare whole documents.
 */
#include "engine/storage/JsonRecord.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>

namespace eh {
namespace {

// Stored in JSON as its number. None is 4 and not 2, so a position in this list cannot pass for
// the value.
enum class Kind { Wood = 0, Stone = 1, None = 4 };

struct Cell {
    int x = 0;
    int y = 0;
    bool operator==(const Cell&) const = default;
};

struct Item {
    // Names the field that identifies an entry. In lenient reading, a listed Item whose Type
    // cannot be read is left out whole, whereas a Zone, which names no such field, stays in its
    // list with a bad Level falling back.
    static constexpr std::string_view JsonKeyField = "Type";
    Kind Type = Kind::None;
    int Count = 0;
    float Weight = 0;
    bool operator==(const Item&) const = default;
    // The visitor gets the members themselves, so one list serves both writing and reading. The
    // order of the calls is the order of the keys in the text.
    template <class F>
    void Fields(F& f) {
        f("Type", Type);
        f("Count", Count);
        f("Weight", Weight);
    }
};

struct Zone {
    int Level = 0;
    bool Open = false;
    std::vector<Item> Items;
    Cell Place;
    bool operator==(const Zone&) const = default;
    template <class F>
    void Fields(F& f) {
        f("Level", Level);
        f("Open", Open);
        f("Items", Items);
        f("Place", Place);
    }
};

struct World {
    std::string Name;
    std::vector<Zone> Zones;
    bool operator==(const World&) const = default;
    template <class F>
    void Fields(F& f) {
        f("Name", Name);
        f("Zones", Zones);
    }
};

// Keys deliberately out of alphabetical order.
struct Document {
    int zVersion = 1;
    std::vector<World> Worlds;
    std::int64_t Stamp = 0;
    double Ratio = 0;
    std::vector<int> Numbers;
    std::vector<std::string> Tags;
    Kind Favourite = Kind::None;
    bool operator==(const Document&) const = default;
    template <class F>
    void Fields(F& f) {
        f("zVersion", zVersion);
        f("Worlds", Worlds);
        f("Stamp", Stamp);
        f("Ratio", Ratio);
        f("Numbers", Numbers);
        f("Tags", Tags);
        f("Favourite", Favourite);
    }
};

}  // namespace

// A type that is not a record, written as [x, y].
template <>
struct JsonValue<Cell> {
    // This specialization sits outside the unnamed namespace because it has to be declared in a
    // namespace that encloses the template.
    static OrderedJson Write(const Cell& cell) { return OrderedJson::array({cell.x, cell.y}); }
    static bool Read(const OrderedJson& j, Cell& out, JsonReadError& error) {
        if (!j.is_array() || j.size() != 2) {
            // The message is local to the value; the enclosing readers add the path, giving
            // "Worlds[0].Zones[0].Place: expected [x, y]".
            error = {"", "expected [x, y]"};
            return false;
        }
        // x is read before y is checked, so a bad second number can leave out partly written. A
        // caller that promises all or nothing has to read into a copy.
        return JsonValue<int>::Read(j[0], out.x, error) && JsonValue<int>::Read(j[1], out.y, error);
    }
};

namespace {

Document SampleDocument() {
    Document d;
    d.zVersion = 3;
    d.Stamp = 638'712'345'678'901'234;  // a file time beyond 32 bits
    d.Ratio = 0.25;
    d.Numbers = {-1, 2147483647};
    d.Tags = {"北", "a\"b"};
    d.Favourite = Kind::Stone;
    World first{"Basic",
                {Zone{2, true, {Item{Kind::Wood, 5, 0.1f}, Item{Kind::None, 0, 2.5f}}, Cell{1, -2}}}};
    d.Worlds = {first, World{"Tutorial", {}}};
    return d;
}

TEST(JsonRecordTest, WritesCompactlyInDeclaredOrder) {
    // The float 0.1f must be written as 0.1; widened to double first, it would come out as
    // 0.10000000149011612.
    EXPECT_EQ(WriteJson(SampleDocument()),
              R"({"zVersion":3,"Worlds":[{"Name":"Basic","Zones":[{"Level":2,"Open":true,"Items":)"
              R"([{"Type":0,"Count":5,"Weight":0.1},{"Type":4,"Count":0,"Weight":2.5}],"Place":[1,-2]}]},)"
              R"({"Name":"Tutorial","Zones":[]}],"Stamp":638712345678901234,"Ratio":0.25,)"
              R"("Numbers":[-1,2147483647],"Tags":["北","a\"b"],"Favourite":1})");
}

TEST(JsonRecordTest, TextWriterMatchesTheTree) {
    Document d = SampleDocument();
    // Texts that need care in a writer: control characters, quotes, a backslash and a byte that is
    // not valid UTF-8. Both routes must treat them alike.
    d.Tags = {"", "tab\tquote\"slash\\", "ctl\x01\x7f", "北京", "bad\xff utf8", "</script>"};
    d.Ratio = 1e300;
    d.Numbers = {INT32_MIN, 0};
    d.Stamp = INT64_MIN;
    d.Worlds[0].Zones[0].Items[0].Weight = 3.0f;
    // JSON has no NaN, so both routes must write the same thing in its place.
    d.Worlds[0].Zones[0].Items[1].Weight = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(WriteJson(d), WriteJsonText(ToJson(d)));
    EXPECT_EQ(WriteJson(World{}), R"({"Name":"","Zones":[]})");
}

TEST(JsonRecordTest, ReadsBackWhatItWrote) {
    const Document original = SampleDocument();
    const std::string text = WriteJson(original);
    Document copy;
    ASSERT_TRUE(ReadJson(text, copy).ok);
    EXPECT_EQ(copy, original);
    EXPECT_EQ(WriteJson(copy), text);
}

TEST(JsonRecordTest, FloatsReadBackExactly) {
    // 1e-38f and 1e-45f are subnormal, 3.4028235e38f is the largest float, and 16777217 is 2^24 +
    // 1, which as a float literal is already rounded to 16777216.
    const float cases[] = {0.1f, 1.0f / 3.0f, 1e-38f, 1e-45f, 3.4028235e38f, -123.456f, 16777217.0f};
    for (const float value : cases) {
        Item item{Kind::Wood, 0, value};
        Item back;
        ASSERT_TRUE(ReadJson(WriteJson(item), back).ok);
        // Compares the bits, where EXPECT_FLOAT_EQ would let nearby values pass.
        EXPECT_EQ(std::memcmp(&back.Weight, &value, sizeof value), 0) << WriteJson(item);
    }
}

TEST(JsonRecordTest, IgnoresUnknownKeysAndKeepsDefaultsForMissingOnes) {
    Document d;
    const auto result =
        ReadJson(R"({"Unknown":{"deep":[1,2]},"Worlds":[{"Zones":[{"Level":7}]}],"Extra":null})", d);
    ASSERT_TRUE(result.ok) << result.error;
    // zVersion and Favourite are absent from the text and keep their member initializers, 1 and
    // None.
    EXPECT_EQ(d.zVersion, 1);
    EXPECT_EQ(d.Favourite, Kind::None);
    ASSERT_EQ(d.Worlds.size(), 1u);
    EXPECT_EQ(d.Worlds[0].Name, "");
    ASSERT_EQ(d.Worlds[0].Zones.size(), 1u);
    EXPECT_EQ(d.Worlds[0].Zones[0].Level, 7);
    EXPECT_FALSE(d.Worlds[0].Zones[0].Open);
}

TEST(JsonRecordTest, WholeNumbersWrittenAsFloatsAreAccepted) {
    Document d;
    // 4.0 has no fraction, so an int field takes it; 2.5 in the same field is refused.
    ASSERT_TRUE(ReadJson(R"({"zVersion":4.0,"Ratio":2})", d).ok);
    EXPECT_EQ(d.zVersion, 4);
    EXPECT_EQ(d.Ratio, 2.0);
}

struct BadCase {
    const char* text;
    const char* error;
};

TEST(JsonRecordTest, ReportsTheKeyPathOfAWrongValueAndChangesNothing) {
    // Indices count from 0, so the empty objects in the first case put the fault at
    // Worlds[1].Zones[3]. 3000000000 is a whole number but lies above 2147483647, the most a
    // 32-bit int holds.
    const BadCase cases[] = {
        {R"({"Worlds":[{},{"Zones":[{},{},{},{"Level":"3"}]}]})",
         "Worlds[1].Zones[3].Level: expected a number, found string"},
        {R"({"Worlds":[{"Zones":[{"Open":1}]}]})",
         "Worlds[0].Zones[0].Open: expected true or false, found number 1"},
        {R"({"Worlds":[{"Zones":[{"Items":[{"Weight":"x"}]}]}]})",
         "Worlds[0].Zones[0].Items[0].Weight: expected a number, found string"},
        {R"({"Worlds":[{"Zones":[{"Place":[1]}]}]})", "Worlds[0].Zones[0].Place: expected [x, y]"},
        {R"({"zVersion":2.5})", "zVersion: expected a whole number, found number 2.5"},
        {R"({"zVersion":3000000000})",
         "zVersion: expected a number in the range of its field, found number 3000000000"},
        {R"({"Numbers":[1,"x"]})", "Numbers[1]: expected a number, found string"},
        {R"({"Worlds":{}})", "Worlds: expected an array, found object"},
        {R"({"Worlds":[[]]})", "Worlds[0]: expected an object, found array"},
        {R"({"Favourite":"Stone"})", "Favourite: expected a number, found string"},
        {R"({"Tags":[null]})", "Tags[0]: expected a string, found null"},
        {R"([1,2])", "expected an object, found array"},
    };
    for (const BadCase& c : cases) {
        // The target is filled and rebuilt for each case, so a value written before the fault was
        // found would show up as a difference.
        Document d = SampleDocument();
        const JsonReadResult result = ReadJson(c.text, d);
        EXPECT_FALSE(result.ok) << c.text;
        EXPECT_EQ(result.error, c.error) << c.text;
        EXPECT_EQ(d, SampleDocument()) << c.text;
    }
}

TEST(JsonRecordTest, ReportsMalformedTextAndChangesNothing) {
    for (const char* text : {"", "{", R"({"zVersion":})", "nul", R"({"a":1} trailing)", "\xff"}) {
        Document d = SampleDocument();
        const JsonReadResult result = ReadJson(text, d);
        EXPECT_FALSE(result.ok) << text;
        // rfind with position 0 tests for a prefix, since it tries no later position.
        EXPECT_EQ(result.error.rfind("malformed JSON: ", 0), 0u) << result.error;
        EXPECT_EQ(d, SampleDocument());
    }
}

TEST(JsonRecordTest, ReadsFromAParsedValue) {
    const OrderedJson j = OrderedJson::parse(R"({"Name":"Basic","Zones":[{"Level":1}]})");
    World w;
    ASSERT_TRUE(ReadJson(j, w).ok);
    EXPECT_EQ(w.Name, "Basic");
    EXPECT_EQ(ToJson(w).dump(),
              R"({"Name":"Basic","Zones":[{"Level":1,"Open":false,"Items":[],"Place":[0,0]}]})");
}

struct Holder {
    std::shared_ptr<Item> Shared = std::make_shared<Item>();
    template <class F>
    void Fields(F& f) {
        f("Shared", Shared);
    }
};

TEST(JsonRecordTest, SharedValuesAreWrittenAsTheirValueAndReadIntoANewOne) {
    Holder holder;
    const auto outside = holder.Shared;  // someone else holds the same value
    outside->Count = 3;
    EXPECT_EQ(WriteJson(holder), R"({"Shared":{"Type":4,"Count":3,"Weight":0.0}})");
    EXPECT_EQ(WriteJson(holder), WriteJsonText(ToJson(holder)));

    for (const bool lenient : {false, true}) {
        // Copying a Holder copies the pointer, so read.Shared and outside are the same Item until
        // the reader puts a new one in place.
        Holder read = holder;
        const std::string text = R"({"Shared":{"Type":1,"Count":9}})";
        ASSERT_TRUE(lenient ? ReadJsonLeniently(text, read).ok : ReadJson(text, read).ok);
        EXPECT_EQ(read.Shared->Count, 9);
        EXPECT_NE(read.Shared, outside);
        EXPECT_EQ(outside->Count, 3) << "the shared value was written into";
    }
    Holder empty;
    // A null pointer is written like a default Item, so Type comes out as 4.
    empty.Shared.reset();
    EXPECT_EQ(WriteJson(empty), R"({"Shared":{"Type":4,"Count":0,"Weight":0.0}})");
}

struct LenientCase {
    const char* name;
    // Damages the JSON tree of the sample; expectedChange then edits a second sample into what
    // lenient reading should return.
    void (*breakDocument)(OrderedJson& document);
    void (*expectedChange)(Document& document);
    std::vector<std::string> fellBack;
};

TEST(JsonRecordTest, LenientReadingKeepsTheValueOfEachBadFieldAndReadsEverythingElse) {
    // The target starts as a default Document, so a field that falls back gets its member
    // initializer and not the sample's value: zVersion becomes 1, not 3. A bad list entry is
    // removed and later ones move up, so Numbers {-1, 2147483647} with a bad first entry becomes
    // {2147483647}.
    const LenientCase cases[] = {
        {"a wrong type in a nested record",
         [](OrderedJson& d) { d["Worlds"][0]["Zones"][0]["Level"] = "3"; },
         [](Document& d) { d.Worlds[0].Zones[0].Level = 0; },
         {"Worlds[0].Zones[0].Level: expected a number, found string"}},
        {"a number beyond its field",
         [](OrderedJson& d) { d["zVersion"] = 3000000000LL; },
         [](Document& d) { d.zVersion = 1; },
         {"zVersion: expected a number in the range of its field, found number 3000000000"}},
        {"a value type that fails half-way is not half-read",
         [](OrderedJson& d) { d["Worlds"][0]["Zones"][0]["Place"] = OrderedJson::array({5}); },
         [](Document& d) { d.Worlds[0].Zones[0].Place = {}; },
         {"Worlds[0].Zones[0].Place: expected [x, y]"}},
        {"a list entry that is no record is left out",
         [](OrderedJson& d) { d["Worlds"][0]["Zones"][0]["Items"][1] = 7; },
         [](Document& d) { d.Worlds[0].Zones[0].Items.pop_back(); },
         {"Worlds[0].Zones[0].Items[1]: expected an object, found number 7; the entry was left out"}},
        {"a record whose key cannot be read is left out",
         [](OrderedJson& d) { d["Worlds"][0]["Zones"][0]["Items"][0]["Type"] = "Wood"; },
         [](Document& d) { d.Worlds[0].Zones[0].Items.erase(d.Worlds[0].Zones[0].Items.begin()); },
         {"Worlds[0].Zones[0].Items[0].Type: expected a number, found string; the entry was left out"}},
        {"a bad plain list entry is left out",
         [](OrderedJson& d) { d["Numbers"][0] = "x"; },
         [](Document& d) { d.Numbers = {2147483647}; },
         {"Numbers[0]: expected a number, found string; the entry was left out"}},
        {"a list that is no array keeps its value",
         [](OrderedJson& d) { d["Tags"] = "north"; },
         [](Document& d) { d.Tags.clear(); },
         {"Tags: expected an array, found string"}},
        {"every fault is listed, in document order",
         [](OrderedJson& d) {
             // The faults are set in another order than the document's; the messages must still
             // come out as Worlds[0], Worlds[1], Favourite.
             d["Worlds"][1]["Name"] = 5;
             d["Worlds"][0]["Zones"][0]["Open"] = "yes";
             d["Favourite"] = "Stone";
         },
         [](Document& d) {
             d.Worlds[1].Name.clear();
             d.Worlds[0].Zones[0].Open = false;
             d.Favourite = Kind::None;
         },
         {"Worlds[0].Zones[0].Open: expected true or false, found string",
          "Worlds[1].Name: expected a string, found number 5", "Favourite: expected a number, found string"}},
    };
    for (const LenientCase& c : cases) {
        OrderedJson broken = ToJson(SampleDocument());
        c.breakDocument(broken);
        Document expected = SampleDocument();
        c.expectedChange(expected);

        Document read;
        const JsonReadResult result = ReadJsonLeniently(WriteJsonText(broken), read);

        // Falling back is not a failure: ok stays true and the messages are in fellBack.
        EXPECT_TRUE(result.ok) << c.name << ": " << result.error;
        EXPECT_EQ(result.fellBack, c.fellBack) << c.name;
        EXPECT_EQ(WriteJson(read), WriteJson(expected)) << c.name;
    }
}

TEST(JsonRecordTest, LenientReadingOfAGoodDocumentEqualsTheStrictOne) {
    Document lenient, strict;
    const std::string text = WriteJson(SampleDocument());
    const JsonReadResult result = ReadJsonLeniently(text, lenient);
    ASSERT_TRUE(result.ok);
    EXPECT_TRUE(result.fellBack.empty());
    ASSERT_TRUE(ReadJson(text, strict).ok);
    EXPECT_EQ(lenient, strict);
}

TEST(JsonRecordTest, LenientReadingStillRefusesWhatIsNoDocument) {
    // Fallback works for fields inside an object. A root of another kind or broken text is still
    // an error, and the target stays as it was.
    for (const char* text : {"[1,2]", "7", "\"text\"", "{", ""}) {
        Document d = SampleDocument();
        const JsonReadResult result = ReadJsonLeniently(text, d);
        EXPECT_FALSE(result.ok) << text;
        EXPECT_FALSE(result.error.empty()) << text;
        EXPECT_EQ(d, SampleDocument()) << text;
    }
}

}  // namespace
}  // namespace eh
