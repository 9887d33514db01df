#pragma once

#include "engine/math/Curve.h"
#include "engine/storage/DataNode.h"

namespace eh {

// Reads an authored curve, either as points [[time, value], ...] (smooth tangents, see
// AnimationCurve::Smooth) or as keys [{"time": t, "value": v, "in": slope, "out": slope}, ...]
// ("in" and "out" default to 0). Keys must be in time order. Throws DataError.
AnimationCurve CurveFromData(const DataNode& node);

}  // namespace eh
