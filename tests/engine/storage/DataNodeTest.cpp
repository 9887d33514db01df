/*
 * Checks which values DataNode refuses, and that the DataError names the file, the path within the
 * document and the problem. Some faults surface while Parse runs and others when a typed getter is
 * called, so ErrorOf runs both inside one try block and hands back the error for the tests to
 * inspect. Further tests cover values at the limits, defaults for missing keys and the check for
 * unknown keys.
 */
#include "engine/storage/DataNode.h"

#include <gtest/gtest.h>

#include <functional>

namespace eh {
namespace {

// What reading one value of a small document throws: the path and the problem.
struct ReadFault {
    const char* name;
    const char* text;
    std::function<void(const DataNode&)> read;
    const char* path;
    const char* problem;  // part of the problem text
};

// Returns a DataError with the problem "no error" when nothing is thrown, so a test can also use
// it to check that a read succeeds.
DataError ErrorOf(const char* text, const std::function<void(const DataNode&)>& read,
                  const std::string& basePath = "") {
    try {
        read(DataNode::Parse(text, "config/sample.json", basePath));
    } catch (const DataError& e) {
        return e;
    }
    return DataError("", "", "no error");
}

TEST(DataNodeTest, ValuesOutOfRangeNameTheFileThePathAndTheValue) {
    // Reads nothing, so the error in a case that uses it must come from Parse itself.
    auto none = [](const DataNode&) {};
    auto intOf = [](const char* key) { return [key](const DataNode& d) { d[key].Int(); }; };
    // 4294967297 is 2^32 + 1, which would become 1 if cut to 32 bits. 1e39 fits a double but not a
    // float, so Parse takes it and Float() refuses it.
    const ReadFault cases[] = {
        {"double overflow", R"({"day": 1e999})", none, "/day",
         "number 1e999 is out of range (line 1, column 9)"},
        {"double overflow in a list", "{\"a\": {\"b\": [1,\n -2E+400]}}", none, "/a/b/1",
         "number -2E+400 is out of range (line 2, column 2)"},
        {"int beyond 32 bits", R"({"day": 4294967297})", intOf("day"), "/day",
         "whole number 4294967297 is out of range (-2147483648 to 2147483647)"},
        {"int one above the top", R"({"day": 2147483648})", intOf("day"), "/day", "is out of range"},
        {"int one below the bottom", R"({"day": -2147483649})", intOf("day"), "/day", "is out of range"},
        {"int beyond 64 bits", R"({"day": 18446744073709551616})", intOf("day"), "/day", "is out of range"},
        {"float beyond float", R"({"f": 1e39})", [](const DataNode& d) { d["f"].Float(); }, "/f",
         "number 1e+39 is out of range"},
        {"fraction as int", R"({"n": 1.5})", intOf("n"), "/n", "expected a whole number, found number"},
        {"zero where positive", R"({"n": 0})", [](const DataNode& d) { d.PositiveInt("n", 1); }, "/n",
         "expected a whole number above 0, found 0"},
        {"negative where positive", R"({"r": -0.5})", [](const DataNode& d) { d.PositiveFloat("r", 1); },
         "/r", "expected a number above 0, found -0.5"},
        {"negative index", R"({"i": -1})", [](const DataNode& d) { d.NonNegativeInt("i", 0); }, "/i",
         "expected a whole number of 0 or more, found -1"},
        {"negative delay", R"({"t": -2})", [](const DataNode& d) { d.NonNegativeFloat("t", 0); }, "/t",
         "expected a number of 0 or more, found -2"},
        {"flat size", R"({"size": [1, 0, 2]})", [](const DataNode& d) { d["size"].PositiveVec3(); },
         "/size/1", "expected a number above 0, found 0"},
    };
    for (const ReadFault& c : cases) {
        SCOPED_TRACE(c.name);
        const DataError e = ErrorOf(c.text, c.read);
        EXPECT_EQ(e.File(), "config/sample.json");
        EXPECT_EQ(e.Path(), c.path);
        EXPECT_NE(e.Problem().find(c.problem), std::string::npos) << e.what();
    }
}

TEST(DataNodeTest, AnOverflowInsideAnEmbeddedValueKeepsItsBasePath) {
    // The base path goes in front of the path within the text, so the error points into the outer
    // document that holds this value.
    const DataError e = ErrorOf(R"({"radius": 1e999})", [](const DataNode&) {}, "/objects/2/settings");
    EXPECT_EQ(e.Path(), "/objects/2/settings/radius");
}

TEST(DataNodeTest, ValuesAtTheLimitsRead) {
    const DataNode d = DataNode::Parse(
        R"({"top": 2147483647, "bottom": -2147483648, "big": 3.4e38, "tiny": 1e-50, "one": 1})", "a.json");
    EXPECT_EQ(d["top"].Int(), 2147483647);
    // Written as a difference because 2147483648 does not fit an int.
    EXPECT_EQ(d["bottom"].Int(), -2147483647 - 1);
    EXPECT_FLOAT_EQ(d["big"].Float(), 3.4e38f);
    // Too small for a float: it reads as 0 and is not refused the way a number that is too large
    // is.
    EXPECT_EQ(d["tiny"].Float(), 0.0f);
    EXPECT_EQ(d.PositiveInt("one", 5), 1);
    EXPECT_EQ(d.PositiveInt("missing", 5), 5) << "the default is not checked again";
    // A -1 in the document would be refused, but a default is returned as given.
    EXPECT_EQ(d.NonNegativeInt("missing", -1), -1);
}

TEST(DataNodeTest, OnlyKeysTakesTheSharedListAndTheOwnOne) {
    const auto onlySharedAndOwn = [](const DataNode& d) { d.OnlyKeys({"panel", "footprint"}, {"body"}); };
    EXPECT_EQ(ErrorOf(R"({"panel": 1, "body": "Portal"})", onlySharedAndOwn).Problem(), "no error");
    const DataError e = ErrorOf(R"({"panel": 1, "bodyy": "Portal"})", onlySharedAndOwn);
    EXPECT_EQ(e.Path(), "/bodyy");
    EXPECT_NE(e.Problem().find("unknown key 'bodyy'"), std::string::npos) << e.what();
}

}  // namespace
}  // namespace eh
