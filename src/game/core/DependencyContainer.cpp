#include "game/core/DependencyContainer.h"

#include <algorithm>
#include <cmath>

namespace eh {

int DependencyContainer::GetDropCount(int playerCount, int needCount) {
    if (needCount < 25) return 1;
    if (needCount < 50) return std::min(playerCount, 5);
    if (needCount < 100) return std::min(playerCount, 10);
    return std::min(playerCount, 25);
}

int DependencyContainer::Round(float n) {
    // nearbyint follows the default rounding mode: halves go to the even integer.
    return static_cast<int>(std::nearbyint(static_cast<double>(n) / 5.0)) * 5;
}

}  // namespace eh
