#pragma once

namespace eh {

class Node;
class PickUpObjetct;

// One slot of a resource stack.
struct ResourcePoint {
    Node* Point = nullptr;
    bool IsBusy = false;
    PickUpObjetct* PickUpResource = nullptr;

    void Config();
    void Hide();
};

}  // namespace eh
