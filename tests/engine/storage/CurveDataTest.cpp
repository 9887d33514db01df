/*
 * Checks how JSON text becomes an AnimationCurve in both accepted forms: [time, value] pairs,
 * whose tangents are worked out from the neighbouring keys, and objects, which may give their own.
 * Bad input must throw a DataError that names the file, the path and the problem.
 */
#include "engine/storage/CurveData.h"

#include <gtest/gtest.h>

namespace eh {
namespace {

AnimationCurve Read(const std::string& text) {
    return CurveFromData(DataNode::Parse(text, "balance.json"));
}

TEST(CurveDataTest, ReadsPointsWithSmoothTangents) {
    const AnimationCurve curve = Read("[[1, 10], [3, 30], [5, 10]]");
    ASSERT_EQ(curve.Keys().size(), 3u);
    // The slope to the next key is (30 - 10) / (3 - 1) = 10; at the middle key the slopes 10 and
    // -10 cancel to 0.
    EXPECT_FLOAT_EQ(curve.Keys()[0].outTangent, 10.0f);
    EXPECT_FLOAT_EQ(curve.Keys()[1].inTangent, 0.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(3), 30.0f);
    // Time 0 lies before the first key, so the first value holds.
    EXPECT_FLOAT_EQ(curve.Evaluate(0), 10.0f);
}

TEST(CurveDataTest, ReadsKeysWithTangents) {
    const AnimationCurve curve =
        Read(R"([{"time": 0, "value": 0, "out": 1}, {"time": 2, "value": 2, "in": 1}])");
    ASSERT_EQ(curve.Keys().size(), 2u);
    // A tangent that is not given reads as 0.
    EXPECT_FLOAT_EQ(curve.Keys()[0].inTangent, 0.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 0.5f);
}

struct BadCurve {
    const char* text;
    const char* path;
    const char* problem;  // part of the problem text
};

TEST(CurveDataTest, ReportsWhereACurveIsWrong) {
    const BadCurve cases[] = {
        {R"({"time": 0})", "", "expected a curve"},
        {"[]", "", "at least one key"},
        {"[[0, 1], [1]]", "/1", "[time, value]"},
        {R"([[0, 1], {"time": 1, "value": 2}])", "/1", "same form"},
        {"[[2, 1], [1, 2]]", "/1", "time order"},
        {R"([{"time": 0}])", "/0", "value"},
        {R"([{"time": 0, "value": 1, "slope": 2}])", "/0/slope", "slope"},
        {R"([[0, "x"]])", "/0/1", ""},
    };
    for (const BadCurve& c : cases) {
        try {
            Read(c.text);
            // Without this, a bad curve that is read without an exception would pass unnoticed.
            ADD_FAILURE() << "accepted " << c.text;
        } catch (const DataError& e) {
            EXPECT_EQ(e.File(), "balance.json");
            EXPECT_EQ(e.Path(), c.path) << c.text;
            EXPECT_NE(e.Problem().find(c.problem), std::string::npos) << e.Problem();
        }
    }
}

}  // namespace
}  // namespace eh
