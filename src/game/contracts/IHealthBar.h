#pragma once

namespace eh {

class Node;

// The bar over a unit, as the unit's health sees it: values to show and the node to grow or shrink.
class IHealthBar {
public:
    virtual ~IHealthBar() = default;
    virtual void SetHealth(float health, float maxValue) = 0;
    virtual void ResetHealtBar() = 0;
    virtual Node* BarNode() = 0;
};

}  // namespace eh
