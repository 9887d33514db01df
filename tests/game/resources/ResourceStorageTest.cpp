/*
 * Tests a stack that shows a stored amount as models in a grid of slots. Activating the node lays
 * the slots out from the row, column and line counts; Init then sets capacity and loaded amount,
 * and adding or removing marks slots busy or free. Slots fill from the lowest index and empty from
 * the highest, while picking up a linked object frees its own slot wherever it lies.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/Collider.h"
#include "engine/runtime/Node.h"
#include "engine/runtime/Scene.h"
#include "game/resources/PickUpObjetct.h"
#include "game/resources/ResourceStorage.h"

namespace eh::test {
namespace {

class ResourceStorageTest : public ::testing::Test {
protected:
    ResourceStorage* MakeStack(int rows, int columns, int lines, const std::string& slotTemplate = "") {
        Node* n = scene.CreateNode("Stack");
        // The grid is built on activation, so the counts, start position and template name have to
        // be set while the node is still inactive.
        n->SetActive(false);
        n->SetPosition({10, 0, 0});
        auto* stack = n->AddComponent<ResourceStorage>();
        stack->rowCount = rows;
        stack->columCount = columns;
        stack->lineCount = lines;
        stack->startPos = {0.1f, 0.0f, 0.2f};
        stack->slotTemplate = slotTemplate;
        n->SetActive(true);
        return stack;
    }
    static std::vector<bool> Busy(const ResourceStorage& s) {
        std::vector<bool> busy;
        // A slot counts as busy here if its flag is set and its model is shown, so a mismatch
        // between the two fails the comparison.
        for (const ResourcePoint& p : s.ResourcePoints())
            busy.push_back(p.IsBusy && p.Point->ActiveSelf());
        return busy;
    }

    Scene scene;
};

TEST_F(ResourceStorageTest, SlotsAreLaidOutLineByLineRowsAlongZColumnsAlongX) {
    ResourceStorage* stack = MakeStack(2, 2, 2);
    ASSERT_EQ(stack->SlotCount(), 8);
    const glm::vec3 expected[] = {{0.1f, 0, 0.2f},     {0.4f, 0, 0.2f},     {0.1f, 0, 0.5f},
                                  {0.4f, 0, 0.5f},     {0.1f, 0.35f, 0.2f}, {0.4f, 0.35f, 0.2f},
                                  {0.1f, 0.35f, 0.5f}, {0.4f, 0.35f, 0.5f}};
    for (int i = 0; i < 8; ++i) {
        const glm::vec3 at = stack->ResourcePoints()[i].Point->LocalPosition();
        EXPECT_NEAR(glm::distance(at, expected[i]), 0.0f, 1e-5f) << "slot " << i;
        EXPECT_EQ(stack->materialsPoint[i], stack->ResourcePoints()[i].Point);
    }
    EXPECT_EQ(stack->GetLoaded(), 0);
}

TEST_F(ResourceStorageTest, FiveInATwoByTwoByTwoStackFillTheBottomLineFirstAndTwoLeaveFromTheTop) {
    ResourceStorage* stack = MakeStack(2, 2, 2);
    stack->Init(5, 40);
    EXPECT_EQ(stack->StorageCapacity(), 40);
    EXPECT_EQ(stack->GetLoaded(), 5);
    EXPECT_EQ(Busy(*stack), (std::vector<bool>{true, true, true, true, true, false, false, false}));
    const std::vector<glm::vec3> shown = stack->LoadedPositions();
    ASSERT_EQ(shown.size(), 5u);
    EXPECT_NEAR(shown[4].y, 0.35f, 1e-5f) << "the fifth lies on the second line";
    EXPECT_NEAR(glm::distance(shown[4], glm::vec3(10.1f, 0.35f, 0.2f)), 0.0f, 1e-5f) << "world position";
    EXPECT_EQ(stack->GetFreePointForAdd(), stack->ResourcePoints()[5].Point);

    // Slots 4 and 3 are freed, in that order from the top, which makes slot 3 the next one to
    // fill.
    stack->RemoveResource(2);
    EXPECT_EQ(stack->GetLoaded(), 3);
    EXPECT_EQ(Busy(*stack), (std::vector<bool>{true, true, true, false, false, false, false, false}))
        << "the slot of the second line and the last of the first line are freed";
    EXPECT_EQ(stack->GetFreePointForAdd(), stack->ResourcePoints()[3].Point);
}

TEST_F(ResourceStorageTest, AddingBeyondTheSlotsAndRemovingNothingChangeNothing) {
    ResourceStorage* stack = MakeStack(1, 2, 1);
    stack->Init(0, 10);
    // Five are offered to two slots; the surplus is dropped without an error.
    stack->AddResourceToStorage(5);
    EXPECT_EQ(stack->GetLoaded(), 2);
    EXPECT_EQ(stack->GetFreePointForAdd(), nullptr);
    stack->RemoveResource(0);
    stack->RemoveResource(-3);
    EXPECT_EQ(stack->GetLoaded(), 2);
    // Asking for more than is loaded empties the stack and stops at zero.
    stack->RemoveResource(9);
    EXPECT_EQ(stack->GetLoaded(), 0);
}

TEST_F(ResourceStorageTest, InitTwiceRebuildsTheSlotsFromTheSavedCount) {
    ResourceStorage* stack = MakeStack(2, 2, 1);
    stack->Init(3, 10);
    // The second count replaces the first: 1 is loaded afterwards, not 3 + 1.
    stack->Init(1, 10);
    EXPECT_EQ(stack->GetLoaded(), 1);
    ASSERT_EQ(stack->reverseResourceList.size(), 4u) << "exactly one reversed copy";
    // The reversed list holds addresses of elements in resourcePoints, so it must be rebuilt
    // whenever that vector is.
    EXPECT_EQ(stack->reverseResourceList.front(), &stack->resourcePoints.back());
    stack->Clear();
    EXPECT_EQ(stack->GetLoaded(), 0);
}

TEST_F(ResourceStorageTest, PickUpsOnSlotModelsAreLinkedAndPickingOneUpFreesItsSlot) {
    // Registered before the stack is made, since the stack refers to the template by name.
    scene.RegisterTemplate("PickUpSlot", [](Node& root) {
        Collider::AddSphere(root, 0.2f, true);
        root.AddComponent<PickUpObjetct>();
    });
    ResourceStorage* stack = MakeStack(1, 3, 1, "PickUpSlot");
    stack->useTriggers = false;
    stack->Init(3, 3);
    // Taken after Init, because another Init would rebuild the slots and could leave this
    // reference dangling.
    const ResourcePoint& middle = stack->ResourcePoints()[1];
    ASSERT_NE(middle.PickUpResource, nullptr);
    EXPECT_EQ(middle.PickUpResource->currencyResourcePoint, &middle);
    EXPECT_FALSE(middle.PickUpResource->Trigger->enabled()) << "useTriggers off";
    middle.PickUpResource->PickUp(nullptr);
    EXPECT_EQ(stack->GetLoaded(), 2);
    // The hole in the middle is the free point, although slot 2 above it is still busy.
    EXPECT_EQ(stack->GetFreePointForAdd(), middle.Point);
}

}  // namespace
}  // namespace eh::test
