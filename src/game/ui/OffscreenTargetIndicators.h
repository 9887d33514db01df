#pragma once

#include <vector>

#include "engine/runtime/Component.h"

namespace eh {

class DependencyContainer;
class Node;
class OffscreenIndicator;
struct SharedAssets;

// The HUD's arrows at the screen's edge toward the marked things that are out of sight (monsters in
// play): a node is marked and unmarked through OffscreenTargetEvents. Every frame the nearest marked
// nodes that are active and off screen, at most `maxArrows`, each get an arrow from a pool that grows
// as needed and never shrinks. A marked node is unmarked before it is destroyed (monsters are pooled).
// "Nearest" is to the hero, or to the camera while there is no hero.
class OffscreenTargetIndicators : public Component {
public:
    DependencyContainer* dependencyContainerSO = nullptr;
    int maxArrows = 8;
    float aimHeight = 1.0f;  // arrows point at this height above a marked node

    // Builds the arrows' layer under `parent` (a widget stretched over a screen canvas).
    static OffscreenTargetIndicators* Create(Node& parent, const SharedAssets& assets);

    const std::vector<Node*>& Targets() const { return targets_; }
    // The nodes that have an arrow since the last frame, nearest first.
    const std::vector<Node*>& Shown() const { return shown_; }
    std::size_t ArrowCount() const { return arrows_.size(); }

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    struct Candidate {
        float distance = 0.0f;
        Node* node = nullptr;
    };
    void Add(Node* node);
    void Remove(Node* node);
    OffscreenIndicator& Arrow(std::size_t index);

    std::vector<Node*> targets_;
    std::vector<Node*> shown_;
    std::vector<Candidate> candidates_;
    std::vector<OffscreenIndicator*> arrows_;
};

}  // namespace eh
