/*
 * Draws the tutorial's current task by copying it into a fixed set of widgets once per LateUpdate.
 * Create puts the TutorialView and this panel on one node, and Build makes the box below it with
 * the title line and the resource slots. LateUpdate then asks the view for its first shown line,
 * shows or hides the box, and refreshes position, icon, texts and ticks. Nothing is kept between
 * frames but the widgets themselves, so a change in the view needs no notification.
 */
#include "game/ui/TaskPanelView.h"

#include "engine/runtime/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/KeepClearArea.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/AssetWiring.h"
#include "game/tutorial/TutorialView.h"
#include "game/ui/UiWidgets.h"

namespace eh {

namespace {
constexpr glm::vec2 kBoxSize{560.0f, 170.0f};
constexpr glm::vec2 kBoxPlace{-24.0f, -130.0f};  // under the coins, clear of the middle of the view
constexpr int kResourceLines = 3;
// Three slots of 176 fill the resource row exactly: 528 is the box width of 560 less 32. Change
// the count, this width and the box together.
constexpr float kResourceWidth = 176.0f;
const Color kTickColour{0.45f, 0.9f, 0.35f, 1.0f};

// Build and OpenZone have a fixed colour and character, while Key takes its look from the
// catalogue. Other values give an empty look; LateUpdate hides the icon for None before it would
// get here.
ResourceIconLook TaskIconLook(TaskView::Icon icon, const ResourcesStorage* catalogue) {
    switch (icon) {
        case TaskView::Icon::Build:
            return {Color(0.95f, 0.7f, 0.3f, 1.0f), "建"};
        case TaskView::Icon::OpenZone:
            return {Color(0.45f, 0.75f, 0.4f, 1.0f), "地"};
        case TaskView::Icon::Key:
            return LookOf(catalogue, ResourceType::Key);
        default:
            return {};
    }
}
}  // namespace

TaskPanelView* TaskPanelView::Create(Node& parent, const SharedAssets& assets) {
    Node* node = MakeStretchedWidget(parent, "TutorialView");
    auto* view = AddWired<TutorialView>(*node, assets);
    auto* panel = node->AddComponent<TaskPanelView>();
    panel->view = view;
    panel->catalogue = assets.resourcesStorage;
    Node* box = MakeWidget(*node, "TaskViewContainer", {1.0f, 1.0f}, kBoxPlace, kBoxSize);
    panel->Build(*box);
    return panel;
}

void TaskPanelView::Build(Node& box) {
    // LateUpdate uses the box, its rectangle and the labels without null checks, so Build has to
    // finish before the first update.
    box_ = &box;
    boxRect_ = box.GetComponent<RectTransform>();
    box.AddComponent<KeepClearArea>();
    // The backdrop is only for show, so it is kept from catching pointer input.
    AddPanelImage(box, Color(0.05f, 0.06f, 0.08f, 0.72f), 30.0f)->raycastTarget = false;
    Node* top = MakeWidget(box, "Task", {0.5f, 1.0f}, {0.0f, -8.0f}, {kBoxSize.x - 32.0f, 80.0f});
    taskIcon_ = ResourceIconWidget::Make(*top, "TaskIcon", 62.0f);
    Node* title = MakeWidget(*top, "TaskTitle", {0.0f, 0.5f}, {76.0f, 0.0f}, {330.0f, 80.0f});
    title_ = AddLabel(*title, 42.0f, Color(1.0f, 0.95f, 0.85f, 1.0f), TextAlign::Left);
    Node* value = MakeWidget(*top, "TaskValue", {1.0f, 0.5f}, {-48.0f, 0.0f}, {90.0f, 80.0f});
    value_ = AddLabel(*value, 38.0f, Color(1.0f, 0.85f, 0.3f, 1.0f), TextAlign::Right);
    Node* tick = MakeWidget(*top, "Check", {1.0f, 0.5f}, {0.0f, 0.0f}, {46.0f, 80.0f});
    tick_ = AddLabel(*tick, 46.0f, kTickColour);
    SetText(*tick_, "√");
    Node* row = MakeWidget(box, "TaskResources", {0.5f, 0.0f}, {0.0f, 8.0f}, {kBoxSize.x - 32.0f, 72.0f});
    for (int i = 0; i < kResourceLines; ++i)
        resources_.push_back(MakeResourceLine(*row, i));
}

TaskPanelView::ResourceLine TaskPanelView::MakeResourceLine(Node& row, int index) {
    ResourceLine line;
    // Slots start at x = 0, 176 and 352.
    line.node = MakeWidget(row, "Resource" + std::to_string(index), {0.0f, 0.5f},
                           {kResourceWidth * static_cast<float>(index), 0.0f}, {kResourceWidth, 72.0f});
    line.icon = ResourceIconWidget::Make(*line.node, "Icon", 50.0f);
    Node* count = MakeWidget(*line.node, "Collected", {0.0f, 0.5f}, {56.0f, 0.0f}, {92.0f, 72.0f});
    line.count = AddLabel(*count, 34.0f, Colors::White, TextAlign::Left);
    Node* tick = MakeWidget(*line.node, "Check", {0.0f, 0.5f}, {146.0f, 0.0f}, {30.0f, 72.0f});
    line.tick = AddLabel(*tick, 36.0f, kTickColour);
    SetText(*line.tick, "√");
    return line;
}

void TaskPanelView::Show(bool shown) {
    if (box_->ActiveSelf() != shown) box_->SetActive(shown);
}

void TaskPanelView::LateUpdate() {
    const TaskView* shown = view ? view->FirstShownLine() : nullptr;
    // The box is a child of this component's node, so hiding it does not stop LateUpdate, which
    // can show it again later.
    Show(shown && view->taskViewContainer);
    if (!shown) return;
    const TaskView& task = *shown;
    // The slide moves the box sideways only and is added to the resting place each time, so it
    // cannot accumulate: a slideX of 100 puts x at 76.
    boxRect_->anchoredPosition = kBoxPlace + glm::vec2(view->slideX, 0.0f);
    taskIcon_.node->SetActive(task.taskIcon != TaskView::Icon::None);
    if (task.taskIcon != TaskView::Icon::None) taskIcon_.Apply(TaskIconLook(task.taskIcon, catalogue));
    SetText(*title_, task.taskTitleText);
    SetText(*value_, task.taskValueText);
    tick_->GetNode().SetActive(task.checkImage);
    // Slot i mirrors resourceItems[i]: an idle item leaves a gap instead of moving the others up,
    // and items past the third are not drawn. The size is tested before indexing, as a task may
    // have fewer items than slots.
    for (std::size_t i = 0; i < resources_.size(); ++i) {
        ResourceLine& line = resources_[i];
        const bool used = i < task.resourceItems.size() && task.resourceItems[i].IsBusy;
        line.node->SetActive(used);
        if (!used) continue;
        const ResourcesItemTaskView& item = task.resourceItems[i];
        line.icon.Apply(LookOf(catalogue, item.resourceType));
        SetText(*line.count, item.collectedText);
        line.tick->GetNode().SetActive(item.checkImage);
    }
}

}  // namespace eh
