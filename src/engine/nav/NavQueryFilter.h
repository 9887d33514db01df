#pragma once

#include <cstdint>

namespace eh {

// Which polygons an agent kind may walk: a polygon passes when it has one of `includeFlags` and none
// of `excludeFlags`.
struct NavQueryFilter {
    std::uint16_t includeFlags = 0xffff;
    std::uint16_t excludeFlags = 0;
};

// Agent kinds index the filter table of a navigation world.
constexpr int kMaxNavAgentKinds = 16;

}  // namespace eh
