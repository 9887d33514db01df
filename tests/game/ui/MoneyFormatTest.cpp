/*
 * Runs FormatMoney over a table of patterns and amounts: the text around the pattern stays as it
 * is, and the comma in "#,0" is what turns on grouping by thousands.
 */
#include <gtest/gtest.h>

#include "game/ui/MoneyFormat.h"

namespace eh::test {
namespace {

TEST(MoneyFormatTest, KeepsTheTextAroundThePatternAndGroupsThousands) {
    struct Case {
        const char* format;
        long long amount;
        const char* expected;
    };
    // The minus sign goes before the whole text, so -4200 gives "-$4,200"; a format with no
    // pattern gets the amount appended.
    const Case cases[] = {
        {"$#,0", 0, "$0"},          {"$#,0", 999, "$999"},
        {"$#,0", 1000, "$1,000"},   {"$#,0", 1234567, "$1,234,567"},
        {"0", 1234567, "1234567"},  {"#,0 coins", 12500, "12,500 coins"},
        {"$#,0", -4200, "-$4,200"}, {"coins: ", 5, "coins: 5"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatMoney(c.format, c.amount), c.expected) << c.format << " " << c.amount;
}

}  // namespace
}  // namespace eh::test
