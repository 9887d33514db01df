#pragma once

#include <vector>

namespace eh {

class Node;

// One melting stage of a stand's ice block: the block as it stands at that stage and the pieces that
// break off when the ice melts past it.
struct IceCubeLevel {
    Node* MainObject = nullptr;
    std::vector<Node*> Pieces;
};

}  // namespace eh
