/*
 * Checks the arithmetic that places and sizes widgets: anchors and pivots, nested placements,
 * canvas scaling, image fill cropping and slider values. The tests set fields on components, call
 * their calculating methods directly and compare the numbers, with no frame ticked or drawn.
 * Anchors and fills are table driven, so a new case is one more row. RectTransform answers in two
 * steps used together: LocalRect gives the rectangle around the pivot, and LocalToParent gives the
 * matrix that carries it into the parent.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "UiTestScene.h"
#include "engine/ui/CanvasWalker.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

namespace eh {
namespace {

// The size is the anchor span in the parent plus sizeDelta, and the pivot lands on the anchor
// point plus anchoredPosition. For "centre offset" the pivot is at (200+10, 100-20) = (210, 80),
// so a 100 x 50 widget starts at (210-50, 80-25) = (160, 55).
struct AnchorCase {
    const char* name;
    glm::vec2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
    glm::vec2 expectedMin, expectedMax;  // in the parent's space; the parent is (0,0)-(400,200)
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// AnchorCase; it makes a failure show the case name.
void PrintTo(const AnchorCase& c, std::ostream* os) {
    *os << c.name;
}

class AnchorTable : public ::testing::TestWithParam<AnchorCase> {};

TEST_P(AnchorTable, PlacesTheRectangleInTheParent) {
    const AnchorCase& c = GetParam();
    Scene scene;
    RectTransform* rt = scene.CreateNode("w")->AddComponent<RectTransform>();
    rt->anchorMin = c.anchorMin;
    rt->anchorMax = c.anchorMax;
    rt->pivot = c.pivot;
    rt->sizeDelta = c.sizeDelta;
    rt->anchoredPosition = c.anchoredPosition;
    const UiRect parent{{0, 0}, {400, 200}};
    const UiRect local = rt->LocalRect(parent);
    const glm::mat3 m = rt->LocalToParent(parent);
    // The third component 1 makes the matrix's translation apply. Two corners are enough because
    // these nodes are neither rotated nor scaled.
    const glm::vec2 min = glm::vec2(m * glm::vec3(local.min, 1));
    const glm::vec2 max = glm::vec2(m * glm::vec3(local.Max(), 1));
    EXPECT_NEAR(min.x, c.expectedMin.x, 1e-4f) << c.name;
    EXPECT_NEAR(min.y, c.expectedMin.y, 1e-4f) << c.name;
    EXPECT_NEAR(max.x, c.expectedMax.x, 1e-4f) << c.name;
    EXPECT_NEAR(max.y, c.expectedMax.y, 1e-4f) << c.name;
}

// With stretched anchors sizeDelta is added to the parent's size: "stretch inset" gives 400-20 by
// 200-20, centred, hence (10, 10) to (390, 190). The "right edge" case ends at 450, beyond the
// parent's 400, so a widget is not clamped to its parent.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnchorTable,
    ::testing::Values(
        AnchorCase{
            "centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {0, 0}, {150, 75}, {250, 125}},
        AnchorCase{"centre offset",
                   {0.5f, 0.5f},
                   {0.5f, 0.5f},
                   {0.5f, 0.5f},
                   {100, 50},
                   {10, -20},
                   {160, 55},
                   {260, 105}},
        AnchorCase{"bottom left, pivot corner", {0, 0}, {0, 0}, {0, 0}, {100, 50}, {5, 5}, {5, 5}, {105, 55}},
        AnchorCase{
            "top right, pivot corner", {1, 1}, {1, 1}, {1, 1}, {100, 50}, {0, 0}, {300, 150}, {400, 200}},
        AnchorCase{"right edge, pivot centre",
                   {1, 0.5f},
                   {1, 0.5f},
                   {0.5f, 0.5f},
                   {100, 50},
                   {0, 0},
                   {350, 75},
                   {450, 125}},
        AnchorCase{"stretch inset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -20}, {0, 0}, {10, 10}, {390, 190}},
        AnchorCase{"stretch horizontally", {0, 0}, {1, 0}, {0.5f, 0}, {0, 30}, {0, 10}, {0, 10}, {400, 40}}),
    [](const auto& info) {
        std::string n = info.param.name;
        // Test names may hold only letters, digits and underscores. The cast matters because
        // isalnum is undefined for negative char values.
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

TEST(LayoutTest, NodeScaleAndRotationTurnAroundThePivot) {
    Scene scene;
    Node* node = scene.CreateNode("w");
    RectTransform* rt = node->AddComponent<RectTransform>();
    // Anchored at the parent's corner, so the pivot sits at (100, 100) in the parent.
    rt->Place({0, 0}, {100, 100}, {40, 20});
    rt->pivot = {0.5f, 0.5f};
    node->SetLocalScale({0.5f, 2.0f, 1.0f});
    const UiRect parent{{0, 0}, {400, 200}};
    glm::mat3 m = rt->LocalToParent(parent);
    const UiRect r = rt->LocalRect(parent);
    EXPECT_EQ(glm::vec2(m * glm::vec3(0, 0, 1)), glm::vec2(100, 100)) << "the pivot stays put";
    // The corner is (20, 10) from the pivot; scaled by (0.5, 2) it becomes (10, 20), which gives
    // (110, 120).
    EXPECT_NEAR((m * glm::vec3(r.Max(), 1)).x, 110.0f, 1e-4f);
    EXPECT_NEAR((m * glm::vec3(r.Max(), 1)).y, 120.0f, 1e-4f);

    // Scale goes back to 1 so that the turn is checked alone. The matrix is a copy and has to be
    // fetched again after the node changes.
    node->SetLocalScale(glm::vec3(1.0f));
    node->SetLocalEulerAngles({0, 0, 90});
    m = rt->LocalToParent(parent);
    const glm::vec2 turned = glm::vec2(m * glm::vec3(20, 0, 1));
    EXPECT_NEAR(turned.x, 100.0f, 1e-3f);
    EXPECT_NEAR(turned.y, 120.0f, 1e-3f) << "local +x turns to +y";
}

TEST(LayoutTest, NestedWidgetsComposeAndInactiveBranchesAreSkipped) {
    Scene scene;
    Canvas* canvas = test::MakeScreenCanvas(scene);
    Node* panel = test::AddImage(canvas->GetNode(), "panel", {1, 1}, {-10, -10}, {200, 100});
    panel->GetComponent<RectTransform>()->pivot = {1, 1};
    Node* group = panel->CreateChild("group");  // no RectTransform: shares the panel's placement
    Node* child = test::AddImage(*group, "child", {0, 0}, {0, 0}, {20, 20});
    Node* hidden = test::AddImage(*panel, "hidden", {0, 0}, {0, 0}, {20, 20});
    hidden->SetActive(false);

    std::vector<std::pair<Node*, glm::vec2>> seen;
    // Stores the lower corner in canvas coordinates, taken through the accumulated matrix, so an
    // error at any level of nesting shows up in the result.
    auto visit = [&](Node& n, const WidgetPlacement& p) {
        seen.emplace_back(&n, glm::vec2(p.toCanvas * glm::vec3(p.rect.min, 1)));
        return true;
    };
    // An identity matrix and the whole viewport make the expected values plain viewport
    // coordinates.
    const WidgetPlacement root{glm::mat3(1.0f), UiRect{{0, 0}, test::kViewport}};
    WalkWidgets(canvas->GetNode(), root, visit);
    // The three are panel, group and child: the canvas's own node is not reported, and a node
    // without a RectTransform still is. ASSERT stops here on a wrong count, before the indexing
    // below.
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].first, panel);
    EXPECT_EQ(seen[0].second, glm::vec2(590, 490));
    EXPECT_EQ(seen[2].first, child);
    EXPECT_EQ(seen[2].second, glm::vec2(590, 490)) << "child pinned to the panel's bottom-left corner";
}

TEST(LayoutTest, ScreenCanvasScalesToItsReferenceResolution) {
    Canvas canvas;
    canvas.referenceResolution = {1080, 1920};
    canvas.matchWidthOrHeight = 0.0f;
    // At match 0 only the width counts: 540/1080 is 0.5, while the height ratio 1200/1920 = 0.625
    // is ignored.
    EXPECT_FLOAT_EQ(canvas.ScreenScale({540, 1200}), 0.5f);
    canvas.matchWidthOrHeight = 1.0f;
    EXPECT_FLOAT_EQ(canvas.ScreenScale({540, 960}), 0.5f);
    canvas.matchWidthOrHeight = 0.5f;
    // The ratios are 1 for width and 2 for height; halfway between them geometrically is sqrt(2),
    // about 1.414, where a plain average would give 1.5.
    EXPECT_NEAR(canvas.ScreenScale({1080, 3840}), std::sqrt(2.0f), 1e-5f) << "geometric blend";
}

// Origin 0 keeps the part at the lower edge, 1 the part at the upper edge, along the axis of the
// method.
struct FillCase {
    FillMethod method;
    int origin;
    float amount;
    glm::vec2 min, size;  // visible part of a (0,0)-(200,100) rectangle
};

void PrintTo(const FillCase& c, std::ostream* os) {
    *os << "method " << static_cast<int>(c.method) << " origin " << c.origin << " amount " << c.amount;
}

class FillTable : public ::testing::TestWithParam<FillCase> {};

TEST_P(FillTable, CropsTheVisiblePart) {
    const FillCase& c = GetParam();
    Image image;
    image.fillMethod = c.method;
    image.fillOrigin = c.origin;
    image.fillAmount = c.amount;
    const UiRect visible = image.VisibleRect(UiRect{{0, 0}, {200, 100}});
    EXPECT_EQ(visible.min, c.min);
    EXPECT_EQ(visible.size, c.size);
}

// From origin 1 a quarter of 200 is 50 wide and starts at 200-50 = 150. Amounts are clamped to
// 0..1, so 1.7 shows everything and -1 leaves zero width at full height. None and Radial360 return
// the full rectangle whatever the amount.
INSTANTIATE_TEST_SUITE_P(Cases, FillTable,
                         ::testing::Values(FillCase{FillMethod::None, 0, 0.3f, {0, 0}, {200, 100}},
                                           FillCase{FillMethod::Horizontal, 0, 0.25f, {0, 0}, {50, 100}},
                                           FillCase{FillMethod::Horizontal, 1, 0.25f, {150, 0}, {50, 100}},
                                           FillCase{FillMethod::Vertical, 0, 0.5f, {0, 0}, {200, 50}},
                                           FillCase{FillMethod::Vertical, 1, 0.5f, {0, 50}, {200, 50}},
                                           FillCase{FillMethod::Horizontal, 0, 1.7f, {0, 0}, {200, 100}},
                                           FillCase{FillMethod::Horizontal, 0, -1.0f, {0, 0}, {0, 100}},
                                           FillCase{FillMethod::Radial360, 0, 0.5f, {0, 0}, {200, 100}}));

TEST(SliderTest, NormalisesAndClampsItsValue) {
    Slider slider;
    slider.minValue = 0;
    slider.maxValue = 12;
    slider.SetValue(3);
    EXPECT_FLOAT_EQ(slider.NormalizedValue(), 0.25f);
    slider.SetValue(40);
    EXPECT_FLOAT_EQ(slider.value, 12.0f);
    // The value is still 12 while the range is now 0 to 0, so normalising must avoid dividing by
    // zero.
    slider.maxValue = 0;
    EXPECT_FLOAT_EQ(slider.NormalizedValue(), 0.0f) << "an empty range shows an empty bar";
}

}  // namespace
}  // namespace eh
