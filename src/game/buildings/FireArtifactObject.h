#pragma once

#include "engine/runtime/Component.h"

namespace eh {

class Node;

// A fire artifact lying on an artifact point: its body turns slowly about the vertical axis.
class FireArtifactObject : public Component {
public:
    Node* bodyContainer = nullptr;
    float rotateSpeed = 5.0f;  // degrees a second

    void LateUpdate() override;
};

}  // namespace eh
