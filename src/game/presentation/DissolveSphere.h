#pragma once

// DissolveSphere: keeps its body's dissolve swinging between solid and gone, a period of 2π seconds.

#include "engine/runtime/Component.h"

namespace eh {

class Primitive;

class DissolveSphere : public Component {
public:
    Primitive* material = nullptr;  // the body on this node, taken at the first frame

    void Start() override;
    void Update() override;

    static float DissolveAmount(double time);
};

}  // namespace eh
