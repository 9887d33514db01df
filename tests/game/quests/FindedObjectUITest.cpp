/*
 * Raises the found-object event at a pop-up and follows it through growing, holding and vanishing
 * by advancing the scene's time, then checks that a disabled pop-up ignores the event.
 */
#include <gtest/gtest.h>

#include "game/core/FindedObjectUIEvents.h"
#include "game/quests/BoxFixture.h"
#include "game/quests/FindedObjectUI.h"

namespace eh::test {
namespace {

TEST_F(BoxTest, FoundObjectIsAnnouncedSwellingInAndGoneAfterItsHold) {
    Node* node = scene.CreateNode("FindedObjectUI");
    node->SetActive(false);
    auto* popUp = node->AddComponent<FindedObjectUI>();
    popUp->container = node->CreateChild("Container");
    node->SetActive(true);
    EXPECT_FALSE(popUp->Showing()) << "hidden on creation";

    FindedObjectUIEvents::ShowFindedObjectAction.Raise(ResourceType::Key, 1);
    EXPECT_TRUE(popUp->Showing());
    EXPECT_EQ(popUp->resourceIcon, ResourceType::Key);
    EXPECT_EQ(popUp->resourceText, "Finded <color=yellow>Key</color>");
    EXPECT_EQ(popUp->countText, "x1");
    Run(FindedObjectUI::kScaleSeconds + 0.05f);
    EXPECT_FLOAT_EQ(popUp->container->LocalScale().x, 1.0f);
    // This run ends 0.05 s past growth plus hold, when the pop-up must still show; the next run
    // covers the closing phase.
    Run(FindedObjectUI::kHoldSeconds);
    EXPECT_TRUE(popUp->Showing());
    Run(FindedObjectUI::kScaleSeconds + 0.1f);
    EXPECT_FALSE(popUp->Showing());

    node->SetActive(false);
    // The count stays at 1 from the Key raise, so this Coin raise left no trace.
    FindedObjectUIEvents::ShowFindedObjectAction.Raise(ResourceType::Coin, 5);
    EXPECT_EQ(popUp->shownCount, 1) << "it listens only while enabled";
}

}  // namespace
}  // namespace eh::test
