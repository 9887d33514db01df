/*
 * Proves that building a UI batch again for an unchanged scene does not touch the heap. The global
 * allocation operators are replaced with ones that count while a flag is set. The test builds once
 * to warm up, checks that the counter works, and then builds twice more with counting on. The
 * replacements apply to the whole program this file is linked into, but outside the counted
 * stretches they just pass through to malloc and free.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "UiTestScene.h"
#include "engine/ui/FontAtlas.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBatchBuilder.h"

// Counts heap allocations while a test asks for it: a warm UI frame must make none.
namespace {
// Neither variable is synchronised, so a counted stretch should contain single-threaded work.
bool countAllocations = false;
int allocations = 0;

void* CountedAllocate(std::size_t size) {
    if (countAllocations) ++allocations;
    // malloc(0) may return null, which the throwing operators would take for a failure, while new
    // must return a usable pointer even for size 0. Hence at least one byte.
    return std::malloc(size ? size : 1);
}

// One allocation through a new-expression that the optimiser may not drop: new and delete pairs
// whose pointer goes nowhere may be elided, but a store to a volatile is observable.
void AllocateOnce() {
    int* volatile probe = new int(1);
    delete probe;
}
}  // namespace

// All forms below belong together: memory from these operators comes from malloc, so each matching
// delete must hand it to free.
void* operator new(std::size_t size) {
    if (void* p = CountedAllocate(size)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    if (void* p = CountedAllocate(size)) return p;
    throw std::bad_alloc();
}
// The nothrow forms report failure by returning null instead of throwing.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return CountedAllocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return CountedAllocate(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
// The size passed by the compiler is not needed, since free works from the pointer alone.
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}

namespace eh {
namespace {

TEST(WarmFrameAllocationTest, BuildingTheBatchAgainAllocatesNothing) {
    std::string error;
    auto font = FontAtlas::Open("", 0, error);
    if (!font) GTEST_SKIP() << error;
    Scene scene;
    const UiView view = test::PerspectiveView();
    for (int i = 0; i < 5; ++i) {
        Canvas* canvas = test::MakeWorldCanvas(scene, {i * 1.0f, 0, 0}, CanvasFacing::Billboard);
        Node* label = canvas->GetNode().CreateChild("label");
        label->AddComponent<RectTransform>()->Stretch();
        label->AddComponent<Text>()->text = "<color=red>4</color>/10 等级";
        test::AddImage(canvas->GetNode(), "icon", {0, 0.5f}, {20, 0}, {30, 30})
            ->GetComponent<Image>()
            ->shape = ImageShape::Circle;
        canvas->GetNode().CreateChild("bar")->AddComponent<Slider>()->SetValue(0.5f);
    }
    Canvas* hud = test::MakeScreenCanvas(scene);
    hud->GetNode().CreateChild("title")->AddComponent<Text>()->text = "生成地图...";

    UiBatchBuilder builder(font.get());
    UiBatch batch;
    // The warm-up build may allocate: it lays out the texts, rasterises the glyphs and grows the
    // buffers that later builds reuse.
    builder.Build(scene, view, batch);
    allocations = 0;
    countAllocations = true;
    // Without this probe, a zero below could also mean that the replaced operators are not in use.
    AllocateOnce();
    countAllocations = false;
    ASSERT_EQ(allocations, 1) << "the counter sees allocations";
    allocations = 0;
    countAllocations = true;
    builder.Build(scene, view, batch);
    builder.Build(scene, view, batch);
    // Counting stops before the checks, so allocations made by the test framework are not
    // included.
    countAllocations = false;
    EXPECT_EQ(allocations, 0);
    // Guards against passing on an empty batch. Six visible glyphs and an icon on five canvases
    // give 35 quads, so exceeding 40 also takes some from the bars or the title.
    EXPECT_GT(batch.QuadCount(), 40u);
}

}  // namespace
}  // namespace eh
