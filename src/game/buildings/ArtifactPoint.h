#pragma once

#include <functional>

#include "engine/runtime/Component.h"

namespace eh {

class Node;
class Primitive;

// One place on a stand for a fire artifact: a column that rises to receive it or sinks while the
// place is empty, the artifact on top and a glow around the column's head.
class ArtifactPoint : public Component {
public:
    Node* Artifact = nullptr;
    Node* ColumnTransform = nullptr;
    Primitive* columnRenderer = nullptr;  // the glow
    float showYPos = 0.0f;                // the column's local height when up

    static constexpr float kSunkYPos = -0.5f;
    static constexpr float kMoveSeconds = 0.5f;
    static constexpr float kGlowSeconds = 1.0f;

    void Show();
    void Hide();
    void SlowDown(std::function<void()> callback);
    void SlowUp(std::function<void()> callback);
    void ShowGlow(bool show);

    bool ArtifactShown() const;
    bool ColumnUp() const;

    void OnDestroy() override;

private:
    void MoveColumn(float height, std::function<void()> callback);
};

}  // namespace eh
