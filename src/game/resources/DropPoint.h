#pragma once

#include "engine/runtime/Component.h"

namespace eh {

class Workbench;
class Node;

// A marker designers place beside a workbench; nothing reads it and dropping here does nothing.
class DropPoint : public Component {
public:
    eh::Workbench* Workbench = nullptr;
    Node* PointForDrop = nullptr;

    void Drop() {}
};

}  // namespace eh
