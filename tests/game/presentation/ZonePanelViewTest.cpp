/*
 * Checks the price panel that ZonePanelView attaches to a StatusBar: its figures must be large
 * enough for the game camera, and new prices must show in its lines. Both tests fill the bar
 * through UpdateBar, attach the view and read the Count texts of the bar's active lines. The first
 * turns a font size into screen pixels with the canvas scale and the camera preset from the game's
 * configuration. The second keeps one bar and one view through a run of payments.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/Node.h"
#include "engine/runtime/Scene.h"
#include "engine/storage/DataNode.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "game/contracts/ItemResource.h"
#include "game/contracts/StatusBar.h"
#include "game/presentation/ZonePanelView.h"

namespace eh {
namespace {

// Pixels a world unit covers at the game camera's distance in a view `viewHeight` pixels high.
float PixelsPerUnit(float viewHeight) {
    const DataNode camera = DataNode::LoadFile(std::string(EH_DATA_DIR) + "/config/camera.json");
    for (const DataNode& preset : camera["presets"].Items()) {
        if (preset["cameraType"].String() != "Game") continue;
        const float distance = glm::length(preset["followOffset"].Vec3());
        const float fov = glm::radians(preset["fieldOfView"].Float());
        // At distance d the view spans 2 * d * tan(fov / 2) world units from bottom to top. With d
        // = 10 and 90 degrees that is 20 units, so 720 pixels give 36 pixels a unit.
        return viewHeight / (2.0f * distance * std::tan(fov * 0.5f));
    }
    // The 0 returned after this also fails the caller's lower bound on the pixel height.
    ADD_FAILURE() << "no Game camera";
    return 0.0f;
}

// A zone's price panel, 12 of 15 wood paid, seen from where the hero walks up to it.
TEST(ZonePanelViewTest, EveryFigureOfAPriceIsReadableFromTheGameCamera) {
    Scene scene;
    Node* node = scene.CreateNode("ZoneBar");
    auto* bar = node->AddComponent<StatusBar>();
    bar->resourceContainer = node->CreateChild("Resources");
    BuildUpgradeResources price;
    price.inventoryItems.push_back(InventoryResourceBuild(ResourceType::Wood, 15));
    price.inventoryItems.back().CollectedCount = 12;
    bar->UpdateBar(price, 1);
    ZonePanelView* view = ZonePanelView::Attach(*bar, nullptr);
    ASSERT_NE(view, nullptr);

    std::vector<Text*> counts;
    for (ItemResource* line : bar->itemResources)
        if (line->GetNode().ActiveSelf())
            if (Node* count = line->GetNode().Find("Count")) counts.push_back(count->GetComponent<Text>());
    ASSERT_EQ(counts.size(), 1u);
    ASSERT_NE(counts[0], nullptr);
    std::vector<TextRun> runs;
    // The count carries size tags. Its runs joined give the figures without the tags, and the
    // smallest run is the one that must stay readable.
    ParseRichText(counts[0]->text, counts[0]->color, counts[0]->fontSize, runs);
    std::string shown;
    float smallest = counts[0]->fontSize;
    for (const TextRun& run : runs) {
        shown += run.text;
        smallest = std::min(smallest, run.size);
    }
    EXPECT_EQ(shown, "12/15");
    // A landscape phone screen is the smallest view; 12 pixels is about the least a digit is read at.
    const float pixels = smallest * view->PanelCanvas()->worldUnitsPerUnit * PixelsPerUnit(720.0f);
    EXPECT_GE(pixels, 12.0f) << "the needed amount is drawn " << pixels << " pixels high";
}

// The panel copies a line's texts only when the line changes; every change must still reach it.
TEST(ZonePanelViewTest, EveryNewPriceAndPaymentReachesThePanelsLines) {
    Scene scene;
    Node* node = scene.CreateNode("ZoneBar");
    auto* bar = node->AddComponent<StatusBar>();
    bar->resourceContainer = node->CreateChild("Resources");
    ZonePanelView* view = nullptr;
    // Ends a line's text with ";" so that the number of lines and their borders are compared too.
    const auto shown = [&] {
        std::string text;
        for (ItemResource* line : bar->itemResources)
            if (line->GetNode().ActiveSelf())
                text += line->GetNode().Find("Count")->GetComponent<Text>()->text + ";";
        return text;
    };
    const auto pay = [&](int wood, int rock) {
        BuildUpgradeResources price;
        price.inventoryItems.push_back(InventoryResourceBuild(ResourceType::Wood, 15));
        price.inventoryItems.back().CollectedCount = wood;
        // A negative rock leaves rock out of the price, while 0 keeps its line with nothing paid.
        if (rock >= 0) {
            price.inventoryItems.push_back(InventoryResourceBuild(ResourceType::Rock, 5));
            price.inventoryItems.back().CollectedCount = rock;
        }
        bar->UpdateBar(price, 1);
        // The first payment comes before the view is attached, hence the null check.
        if (view) view->LateUpdate();  // a frame's end
    };
    pay(0, 0);
    view = ZonePanelView::Attach(*bar, nullptr);
    struct Step {
        int wood, rock;
        const char* counts;
    };
    // The steps take the rock line away and bring it back, then do the same with wood: paid in
    // full, 15 of 15, its line goes.
    for (const Step step :
         {Step{0, 0, "0/15 0/5"}, Step{12, 0, "12/15 0/5"}, Step{12, 3, "12/15 3/5"}, Step{12, -1, "12/15"},
          Step{12, 3, "12/15 3/5"}, Step{15, 3, "3/5"}, Step{12, 3, "12/15 3/5"}}) {
        pay(step.wood, step.rock);
        std::string expected;
        // Turns "12/15 3/5" into the marked-up "12<size=26>/15</size>;3<size=26>/5</size>;".
        for (std::string_view rest = step.counts; !rest.empty();) {
            // Without a further space find gives npos, which min cuts to the length of the rest,
            // so the last figures take it whole.
            const std::size_t space = std::min(rest.find(' '), rest.size());
            const std::string_view figures = rest.substr(0, space);
            const std::size_t slash = figures.find('/');
            expected += std::string(figures.substr(0, slash)) + "<size=26>" +
                        std::string(figures.substr(slash)) + "</size>;";
            // At the last figures space + 1 is one more than the length, which remove_prefix must
            // not be given.
            rest.remove_prefix(std::min(space + 1, rest.size()));
        }
        EXPECT_EQ(shown(), expected) << step.counts;
    }
}

}  // namespace
}  // namespace eh
