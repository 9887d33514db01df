/*
 * Checks the rich text parser, the tag stripper and the UTF-8 decoder. Most parser cases are rows
 * of a table: each input is parsed with a white base colour and size 20, and the resulting runs
 * are compared one by one for text, colour and size. The remaining tests feed deep nesting,
 * pseudo-random noise and broken byte sequences, where the point is that the code returns and
 * loses no readable text it should keep.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/ui/RichText.h"
#include "engine/ui/Utf8.h"

namespace eh {
namespace {

constexpr Color kBase{1, 1, 1, 1};
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};

struct ExpectedRun {
    std::string text;
    Color color;
    float size;
};

struct RichTextCase {
    const char* name;
    std::string input;
    std::vector<ExpectedRun> runs;
};

void PrintTo(const RichTextCase& c, std::ostream* os) {
    *os << c.input;
}

class RichTextTable : public ::testing::TestWithParam<RichTextCase> {};

TEST_P(RichTextTable, SplitsIntoRuns) {
    const RichTextCase& c = GetParam();
    std::vector<TextRun> runs;
    ParseRichText(c.input, kBase, 20.0f, runs);
    // ASSERT rather than EXPECT, because the loop indexes the expected runs by the same counter.
    ASSERT_EQ(runs.size(), c.runs.size()) << c.input;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        EXPECT_EQ(std::string(runs[i].text), c.runs[i].text) << c.input << " run " << i;
        EXPECT_EQ(runs[i].color, c.runs[i].color) << c.input << " run " << i;
        EXPECT_FLOAT_EQ(runs[i].size, c.runs[i].size) << c.input << " run " << i;
    }
}

// Each channel is its hex byte divided by 255, so 0x12 gives 18/255, about 0.071. Six digits leave
// alpha at 1; the eight digit form below takes it from the last byte.
const Color kHexColor{0x12 / 255.0f, 0x34 / 255.0f, 0x56 / 255.0f, 1.0f};
const Color kHexAlpha{1.0f, 0.0f, 0.0f, 0x80 / 255.0f};

// Colour and size nest independently: in "nested", closing grey returns d to red but keeps size
// 10, and closing the size returns e to 20. A tag that is unknown, malformed or closes nothing
// stays in the text and does not split the run, while a valid tag after a stray bracket still
// works. Tags enclosing nothing produce no run.
INSTANTIATE_TEST_SUITE_P(
    Inputs, RichTextTable,
    ::testing::Values(
        RichTextCase{"plain", "资源不足", {{"资源不足", kBase, 20}}}, RichTextCase{"empty", "", {}},
        RichTextCase{
            "named", "a<color=red>b</color>c", {{"a", kBase, 20}, {"b", kRed, 20}, {"c", kBase, 20}}},
        RichTextCase{"named ignores case", "<color=Gray>x</color>", {{"x", kGrey, 20}}},
        RichTextCase{"quoted", "<color=\"red\">x</color>", {{"x", kRed, 20}}},
        RichTextCase{"hex", "<color=#123456>x</color>", {{"x", kHexColor, 20}}},
        RichTextCase{"hex alpha", "<color=#FF000080>x</color>", {{"x", kHexAlpha, 20}}},
        RichTextCase{"size", "{0}<size=14>/{1}</size>", {{"{0}", kBase, 20}, {"/{1}", kBase, 14}}},
        RichTextCase{"fractional size", "<size=12.5>x</size>", {{"x", kBase, 12.5f}}},
        RichTextCase{"nested",
                     "<color=red>a<size=10>b<color=grey>c</color>d</size>e</color>",
                     {{"a", kRed, 20}, {"b", kRed, 10}, {"c", kGrey, 10}, {"d", kRed, 10}, {"e", kRed, 20}}},
        RichTextCase{
            "loading label", "<size=16>进度: </size>3/7", {{"进度: ", kBase, 16}, {"3/7", kBase, 20}}},
        RichTextCase{"unclosed runs to the end", "a<color=red>b", {{"a", kBase, 20}, {"b", kRed, 20}}},
        RichTextCase{"unknown tag is text", "<b>bold</b>", {{"<b>bold</b>", kBase, 20}}},
        RichTextCase{
            "unknown colour is text", "<color=puce>x</color>", {{"<color=puce>x</color>", kBase, 20}}},
        RichTextCase{"bad hex is text", "<color=#12345G>x", {{"<color=#12345G>x", kBase, 20}}},
        RichTextCase{"short hex is text", "<color=#123>x", {{"<color=#123>x", kBase, 20}}},
        RichTextCase{"bad size is text", "<size=abc>x<size=-3>y", {{"<size=abc>x<size=-3>y", kBase, 20}}},
        RichTextCase{"close without open is text", "a</color>b</size>", {{"a</color>b</size>", kBase, 20}}},
        RichTextCase{"no closing bracket", "a<color=red", {{"a<color=red", kBase, 20}}},
        RichTextCase{"lone brackets", "<<>>", {{"<<>>", kBase, 20}}},
        RichTextCase{"tag inside unknown", "<x<color=red>y</color>", {{"<x", kBase, 20}, {"y", kRed, 20}}},
        RichTextCase{
            "adjacent tags leave no empty runs", "<color=red></color><size=5></size>z", {{"z", kBase, 20}}}),
    [](const ::testing::TestParamInfo<RichTextCase>& info) {
        std::string name = info.param.name;
        // Names must be letters, digits or underscores, so "hex alpha" becomes "hex_alpha".
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

TEST(RichTextTest, DeepNestingAndGarbageNeverCrash) {
    std::string deep;
    for (int i = 0; i < 200; ++i)
        deep += "<color=red><size=3>";
    deep += "x";
    // Closes 300 pairs where 200 were opened, so the surplus closers hit an empty stack of styles.
    for (int i = 0; i < 300; ++i)
        deep += "</size></color>";
    std::vector<TextRun> runs;
    ParseRichText(deep, kBase, 20.0f, runs);
    std::string joined;
    for (const auto& r : runs)
        joined += r.text;
    // No tag contains an x, so finding one proves that the innermost text survived.
    EXPECT_NE(joined.find('x'), std::string::npos);

    for (unsigned seed = 1; seed < 300; ++seed) {
        std::string noise;
        // A fixed generator instead of a random source, so a failing seed fails again on each run;
        // unsigned overflow wraps by definition.
        unsigned s = seed;
        // Mostly characters that form tags, plus the first two bytes of a three byte UTF-8
        // sequence, so truncated characters turn up as well.
        const char alphabet[] = "<>/=#colrsize0123456789abcdefABCDEF \xe4\xb8";
        for (int i = 0; i < 40; ++i) {
            s = s * 1103515245u + 12345u;
            // Takes the higher bits, since the low bits of such a generator repeat quickly; the -1
            // leaves out the terminating zero.
            noise += alphabet[(s >> 16) % (sizeof(alphabet) - 1)];
        }
        ParseRichText(noise, kBase, 20.0f, runs);
    }
}

TEST(RichTextTest, PlainTextDropsOnlyUnderstoodTags) {
    std::string out;
    AppendPlainText("<size=12>等级 </size><b>3</b>", out);
    // The size tags vanish, but the b tags stay because the parser does not know them.
    EXPECT_EQ(out, "等级 <b>3</b>");
}

TEST(Utf8Test, DecodesAndReplacesBrokenSequences) {
    // In order: a, a three byte character, a four byte one, a byte that is never valid, and a
    // three byte sequence cut after two.
    const std::string text = "a\xe7\xad\x89\xf0\x9f\x98\x80\xff\xe7\xad";
    std::size_t pos = 0;
    std::vector<char32_t> cps;
    // Ends only if DecodeUtf8 moves pos forward on broken input too.
    while (pos < text.size())
        cps.push_back(DecodeUtf8(text, pos));
    // Each broken byte yields its own replacement: one for 0xff and two for the cut sequence.
    EXPECT_EQ(cps, (std::vector<char32_t>{U'a', U'等', 0x1F600, kReplacementCharacter, kReplacementCharacter,
                                          kReplacementCharacter}));
}

}  // namespace
}  // namespace eh
