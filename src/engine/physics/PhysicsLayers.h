#pragma once

#include <cstdint>

namespace eh {

// One bit per node layer. Bit 31 is kept for queries (ray casts, overlaps, sweeps), so layers run 0..30.
using LayerMask = std::uint32_t;

constexpr int kMaxPhysicsLayers = 31;
constexpr LayerMask kAllLayers = (1u << kMaxPhysicsLayers) - 1u;

constexpr LayerMask LayerBit(int layer) {
    return (layer >= 0 && layer < kMaxPhysicsLayers) ? (1u << layer) : 0u;
}

// Whether queries see trigger volumes.
enum class TriggerQuery { Ignore, Collide };

}  // namespace eh
