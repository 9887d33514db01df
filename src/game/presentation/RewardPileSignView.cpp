/*
 * Builds a small world-space canvas on a reward pile's board, with the reward's icon, its amount
 * and a play mark. Attach sets the pile and catalogue and then runs Build, which reads both. The
 * content is drawn once from the pile's values at that moment, and taps on the face are passed to
 * the board's own receiver.
 */
#include "game/presentation/RewardPileSignView.h"

#include <string>

#include "engine/runtime/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerReceiver.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/buildings/ADRewardResources.h"
#include "game/ui/UiWidgets.h"

namespace eh {

RewardPileSignView* RewardPileSignView::Attach(ADRewardResources& pile, const ResourcesStorage* catalogue) {
    if (!pile.eventTrigger) return nullptr;
    // A second call returns the view already on the node and leaves its catalogue unchanged.
    if (auto* existing = pile.GetNode().GetComponent<RewardPileSignView>()) return existing;
    auto* view = pile.GetNode().AddComponent<RewardPileSignView>();
    view->pile = &pile;
    view->catalogue = catalogue;
    view->Build();
    return view;
}

// The face lies on the board, a little toward the camera. A tap on a canvas reaches receivers on the
// canvas and below it only, so the face hands its taps on to the board's receiver.
void RewardPileSignView::Build() {
    Node* board = pile->eventTrigger;
    Node* face = board->CreateChild("Face");
    // The board's receiver is looked up at each tap, so one added after Build is still found; with
    // none, the tap does nothing.
    face->AddComponent<PointerReceiver>()->onClick.AddListener([board] {
        if (auto* receiver = board->GetComponent<PointerReceiver>()) receiver->onClick.Invoke();
    });
    face->SetLocalPosition({0.0f, 0.0f, 0.06f});
    canvas_ = face->AddComponent<Canvas>();
    canvas_->space = CanvasSpace::World;
    // At 0.006 world units per canvas unit, the face measures 1.32 by 0.78 world units.
    canvas_->size = {220.0f, 130.0f};
    canvas_->pivot = {0.5f, 0.5f};
    canvas_->worldUnitsPerUnit = 0.006f;
    canvas_->facing = CanvasFacing::Billboard;
    canvas_->keepClear = CanvasKeepClear::Hide;
    AddPanelImage(*face, Color(0.95f, 0.9f, 0.78f, 1.0f), 16.0f);

    icon_ = ResourceIconWidget::Make(*MakeWidget(*face, "Icon", {0.0f, 0.5f}, {44.0f, 22.0f}, {60.0f, 60.0f}),
                                     "Tile", 60.0f);
    icon_.Apply(LookOf(catalogue, pile->rewardResource));
    Text* amount = AddLabel(*MakeWidget(*face, "Count", {0.0f, 0.5f}, {116.0f, 22.0f}, {110.0f, 56.0f}),
                            36.0f, Color(0.25f, 0.18f, 0.1f, 1.0f), TextAlign::Left);
    SetText(*amount, "x" + std::to_string(pile->rewardCount));
    Node* play = MakeWidget(*face, "Play", {0.5f, 0.0f}, {0.0f, 26.0f}, {150.0f, 34.0f});
    // Neither the red panel nor its arrow takes taps, so a finger on them reaches the face behind,
    // which holds the receiver.
    AddPanelImage(*play, Color(0.85f, 0.22f, 0.16f, 1.0f), 18.0f)->raycastTarget = false;
    auto* mark = MakeWidget(*play, "Mark", {0.5f, 0.5f}, {0.0f, 0.0f}, {22.0f, 24.0f})->AddComponent<Image>();
    mark->shape = ImageShape::Arrow;
    mark->color = Colors::White;
    mark->raycastTarget = false;
}

}  // namespace eh
