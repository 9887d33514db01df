#include <atomic>
#include <cstdlib>
#include <new>

#include "TweenTestFixture.h"

// Counts every allocation of this test program, so the pool's promise can be checked.
namespace {
std::atomic<long> allocations{0};

// One allocation through a new-expression that the optimiser may not drop: new and delete pairs
// whose pointer goes nowhere may be elided, but a store to a volatile is observable.
void AllocateOnce() {
    int* volatile probe = new int(1);
    delete probe;
}
}  // namespace

void* operator new(std::size_t size) {
    ++allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace eh::test {
namespace {

TEST_F(TweenTest, CreatingAndFinishingTweensAllocatesNothingAfterWarmUp) {
    tweens.SetCapacity(600, 20);
    Node* node = MakeNode();
    float value = 0.0f;
    int completes = 0;
    auto burst = [&] {
        for (int i = 0; i < 150; ++i) {
            Tweens::LocalMove(node, {1, 2, 3}, 0.1f).SetEase(Ease::OutBack).OnComplete([&completes] {
                ++completes;
            });
            Tweens::ShakeRotation(node, 0.1f, 30.0f);
            Tweens::To([&value] { return value; }, [&value](float v) { value = v; }, 1.0f, 0.1f);
        }
        for (int i = 0; i < 10; ++i) {
            SequenceHandle seq = Tweens::Sequence();
            seq.Append(Tweens::Scale(node, 1.2f, 0.05f)).AppendCallback([&completes] { ++completes; });
        }
        for (int i = 0; i < 8; ++i)
            Frame();
    };
    burst();  // warm-up: the scene and the lists reach their working size
    const long before = allocations.load();
    AllocateOnce();
    ASSERT_EQ(allocations.load(), before + 1) << "the counter sees allocations";
    burst();
    burst();
    EXPECT_EQ(allocations.load() - before, 1);
    EXPECT_EQ(completes, 3 * 160);
}

}  // namespace
}  // namespace eh::test
