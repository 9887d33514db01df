#pragma once

#include "engine/math/Curve.h"
#include "engine/storage/DataNode.h"
#include "game/core/Enums.h"

namespace eh {

// One property a building or workbench raises: its contribution as a curve over that building's level.
struct BalanceProperty {
    PlayerPropertyType PropertyType = PlayerPropertyType::Health;
    AnimationCurve BalanceCurve;

    // { "PropertyType": "Health", "BalanceCurve": [[0, 0], [5, 100]] }
    static BalanceProperty FromData(const DataNode& data);
};

}  // namespace eh
