/*
 * Checks that a store page accepts an http or https address and refuses other input with a data
 * error naming the file, the JSON path and the problem.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/storage/DataNode.h"
#include "game/config/StorePage.h"

namespace eh::test {
namespace {

TEST(StorePageTest, TakesAWebAddressAndNamesTheFaultOfAnyOther) {
    EXPECT_EQ(StorePage::FromData(
                  DataNode::Parse(R"({"url": "https://store.example/app?id=1"})", "store_page.json"))
                  .url,
              "https://store.example/app?id=1");
    const struct {
        const char* text;
        const char* path;
        // Part of the message expected. An empty string is found in any text, so the case with the
        // number 5 checks only the file and the path.
        const char* problem;
    } cases[] = {
        {R"({"url": "mailto:us@example.com"})", "/url", "must be an http or https address"},
        {R"({"url": "https://store.example/a b"})", "/url", "must be an http or https address"},
        {R"({"url": ""})", "/url", "must be an http or https address"},
        {R"({"url": 5})", "/url", ""},
        {R"({})", "", "url"},
        {R"({"url": "https://a.example", "page": 1})", "/page", "page"},
    };
    // An absent url has no entry of its own to point at, so its path is empty and the key is named
    // in the problem instead. An unknown key is reported at its own path.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            StorePage::FromData(DataNode::Parse(c.text, "store_page.json"));
            ADD_FAILURE() << "accepted";
        } catch (const DataError& e) {
            EXPECT_EQ(e.File(), "store_page.json");
            EXPECT_EQ(e.Path(), c.path);
            EXPECT_NE(e.Problem().find(c.problem), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace eh::test
