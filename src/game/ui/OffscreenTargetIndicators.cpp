/*
 * Keeps a list of marked nodes and points edge arrows at the nearest ones out of view. Events add
 * and remove nodes while the component is enabled. Each LateUpdate rebuilds the candidates from
 * that list, puts the nearest in front and hands them arrows by index. Arrows therefore belong to
 * a rank, not to a node, and one arrow may point at different nodes from frame to frame.
 */
#include "game/ui/OffscreenTargetIndicators.h"

#include <algorithm>
#include <string>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Node.h"
#include "engine/ui/OffscreenIndicator.h"
#include "engine/ui/UiView.h"
#include "game/core/AssetWiring.h"
#include "game/core/DependencyContainer.h"
#include "game/core/OffscreenTargetEvents.h"
#include "game/core/SharedAssets.h"
#include "game/ui/UiWidgets.h"

namespace eh {

OffscreenTargetIndicators* OffscreenTargetIndicators::Create(Node& parent, const SharedAssets& assets) {
    Node* layer = MakeStretchedWidget(parent, "OffscreenIndicators");
    return AddWired<OffscreenTargetIndicators>(*layer, assets);
}

// The subscriptions are keyed by this, which is how OnDisable takes them off again.
void OffscreenTargetIndicators::OnEnable() {
    OffscreenTargetEvents::AddOffscreenTargetAction.Add(this, [this](Node* node) { Add(node); });
    OffscreenTargetEvents::RemoveOffscreenTargetAction.Add(this, [this](Node* node) { Remove(node); });
}

void OffscreenTargetIndicators::OnDisable() {
    OffscreenTargetEvents::AddOffscreenTargetAction.Remove(this);
    OffscreenTargetEvents::RemoveOffscreenTargetAction.Remove(this);
}

void OffscreenTargetIndicators::Add(Node* node) {
    // A node marked twice is stored once, so it cannot take two arrows and a single Remove is
    // enough.
    if (!node || std::find(targets_.begin(), targets_.end(), node) != targets_.end()) return;
    targets_.push_back(node);
    // Room for every marked node up front: a frame of the night allocates nothing.
    candidates_.reserve(targets_.capacity());
    shown_.reserve(targets_.capacity());
}

void OffscreenTargetIndicators::Remove(Node* node) {
    // Removing a node that was not marked leaves the list as it is.
    targets_.erase(std::remove(targets_.begin(), targets_.end(), node), targets_.end());
}

// Creates arrows up to the index asked for, so the reference is valid for any index. Arrows are
// kept for reuse in later frames.
OffscreenIndicator& OffscreenTargetIndicators::Arrow(std::size_t index) {
    while (arrows_.size() <= index) {
        Node* node = MakeStretchedWidget(GetNode(), "Arrow" + std::to_string(arrows_.size()));
        arrows_.push_back(node->AddComponent<OffscreenIndicator>());
    }
    return *arrows_[index];
}

void OffscreenTargetIndicators::LateUpdate() {
    shown_.clear();
    candidates_.clear();
    const Camera* camera = Camera::Main(GetScene());
    // Without a main camera there are no candidates, count becomes 0 and the last loop clears
    // every arrow.
    if (camera) {
        const glm::vec2 screen(static_cast<float>(Screen::width), static_cast<float>(Screen::height));
        const UiView view = UiView::FromCamera(*camera, screen);
        const Node* hero = dependencyContainerSO ? dependencyContainerSO->Hero().HeroNode() : nullptr;
        const glm::vec3 from = hero ? hero->Position() : camera->GetNode().Position();
        for (Node* node : targets_) {
            if (!node->ActiveInHierarchy()) continue;
            const glm::vec3 aim = node->Position() + glm::vec3(0.0f, aimHeight, 0.0f);
            // Visibility is tested at the raised aim point, the same point the arrow is given
            // below, while distance is measured from the node's own position.
            if (!ComputeEdgeArrow(view, aim, 0.0f).offscreen) continue;
            const glm::vec3 d = node->Position() - from;
            // The squared distance gives the same order as the true one and saves a square root.
            candidates_.push_back({glm::dot(d, d), node});
        }
    }
    // A negative maxArrows counts as 0. With 12 candidates and a limit of 8, count is 8, and only
    // those 8 need sorting.
    const std::size_t count = std::min(candidates_.size(), static_cast<std::size_t>(std::max(maxArrows, 0)));
    std::partial_sort(candidates_.begin(), candidates_.begin() + static_cast<std::ptrdiff_t>(count),
                      candidates_.end(),
                      [](const Candidate& a, const Candidate& b) { return a.distance < b.distance; });
    for (std::size_t i = 0; i < count; ++i) {
        Node* node = candidates_[i].node;
        Arrow(i).SetTarget(node->Position() + glm::vec3(0.0f, aimHeight, 0.0f));
        shown_.push_back(node);
    }
    // Arrows beyond this frame's count would otherwise keep pointing at their last target.
    for (std::size_t i = count; i < arrows_.size(); ++i)
        arrows_[i]->ClearTarget();
}

}  // namespace eh
