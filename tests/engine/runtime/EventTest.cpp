/*
 * Exercises Event: handlers are added under a receiver's address, raised in order and removed by
 * that address. Several tests change the handler list from inside a handler, to fix which raise
 * first notices the change. The local ints serve as distinct addresses; their values are never
 * read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/Event.h"

namespace eh {
namespace {

TEST(EventTest, HandlersRunInTheOrderAdded) {
    Event<int> e;
    std::vector<std::string> log;
    int a, b;
    e.Add(&a, [&](int v) { log.push_back("a" + std::to_string(v)); });
    e.Add(&b, [&](int v) { log.push_back("b" + std::to_string(v)); });
    e.Raise(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "b1"}));
    e.Remove(&a);
    e.Raise(2);
    EXPECT_EQ(log.back(), "b2");
    EXPECT_EQ(e.Count(), 1u);
}

TEST(EventTest, RaisingWithNoHandlersDoesNothing) {
    Event<> e;
    e.Raise();
    EXPECT_TRUE(e.Empty());
}

TEST(EventTest, ChangesDuringARaiseWaitForTheNextRaise) {
    Event<> e;
    std::vector<std::string> log;
    int a, b, c;
    e.Add(&a, [&] {
        log.push_back("a");
        e.Remove(&b);                            // b still runs in this raise
        e.Add(&c, [&] { log.push_back("c"); });  // c waits for the next one
    });
    e.Add(&b, [&] { log.push_back("b"); });
    e.Raise();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
    log.clear();
    e.Remove(&a);
    e.Raise();
    // The first raise removed b and added c, and a was removed just above, so c alone is left.
    EXPECT_EQ(log, (std::vector<std::string>{"c"}));
}

TEST(EventTest, HandlerListIsReadableOneReceiverAtATime) {
    Event<int> e;
    int a, b;
    int sum = 0;
    e.Add(&a, [&](int v) { sum += v; });
    e.Add(&b, [&](int v) { sum += 10 * v; });
    auto handlers = e.Handlers();
    ASSERT_EQ(handlers.size(), 2u);
    EXPECT_EQ(handlers[1].first, &b);
    // Calls b's handler by itself: 10 * 2 = 20, whereas a raise would add a's 2 and give 22.
    handlers[1].second(2);
    EXPECT_EQ(sum, 20);
}

TEST(EventTest, NestedRaiseSeesRemovalsMadeBeforeIt) {
    Event<int> e;
    std::vector<std::string> log;
    int a, b;
    // The depth check ends the recursion. The inner raise begins after b was removed and skips it;
    // the outer one began before and still reaches b, hence b0 but no b1.
    e.Add(&a, [&](int depth) {
        log.push_back("a" + std::to_string(depth));
        if (depth == 0) {
            e.Remove(&b);
            e.Raise(1);
        }
    });
    e.Add(&b, [&](int depth) { log.push_back("b" + std::to_string(depth)); });
    e.Raise(0);
    EXPECT_EQ(log, (std::vector<std::string>{"a0", "a1", "b0"}));
}

}  // namespace
}  // namespace eh
