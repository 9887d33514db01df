#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "support/AllocationCounter.h"
#include "support/HeadlessGame.h"

namespace eh::test {
namespace {

struct SteadyCase {
    const char* name;
    int openZones;
};

// Play standing still makes no heap allocation once warmed up. The window counted starts after the
// attack pop-up's gate has opened (10 s after the screen started, a one-off write of its key) and
// stays clear of the auto-save, one minute after play begins, which writes the record and may
// allocate.
TEST(SteadyFrameTest, AWarmFrameOfTheBasicWorldAllocatesNothing) {
    {
        const AllocationProbe probe;
        auto seen = std::make_unique<int>(1);
        ASSERT_GE(probe.Made(), 1u) << "the counter sees allocations";
    }
    const std::vector<SteadyCase> cases{{"new game", 1}, {"camp with eight zones open", 8}};
    for (const SteadyCase& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessGame game(c.openZones);
        ASSERT_TRUE(game.InPlay());
        ASSERT_EQ(game.OpenZones(), c.openZones);
        game.Play(11.0f);  // pools, lists and Bullet's caches reach their working size; the gate opens

        const AllocationProbe probe;
        int firstAllocatingFrame = -1;
        for (int frame = 0; frame < 30 * 60; ++frame) {
            const std::uint64_t before = probe.Made();
            game.Frame();
            if (firstAllocatingFrame < 0 && probe.Made() != before) firstAllocatingFrame = frame;
        }
        EXPECT_EQ(probe.Made(), 0u) << "first in frame " << firstAllocatingFrame << " of the 30 s counted";
    }
}

}  // namespace
}  // namespace eh::test
