#pragma once

#include <cstdint>

#include "engine/nav/NavQueryFilter.h"

namespace eh {

// The kinds of agent that walk a location's navigation mesh; each walks by a filter of its own.
enum class NavAgentKind : int { Survivor = 0, Monster = 1 };

// What the polygons of a location's mesh are: open ground, a gate passage, an intact fence section.
// A locked zone's polygons carry no flag at all, so that no kind walks them.
struct NavAreaFlags {
    static constexpr std::uint16_t Closed = 0;
    static constexpr std::uint16_t Ground = 1;
    static constexpr std::uint16_t GatePassage = 2;
    static constexpr std::uint16_t Fence = 4;
};

// Survivors walk the ground and go through the gates; monsters walk the ground only, so that the
// gates and the fences hold them until a fence section breaks (and becomes ground).
constexpr NavQueryFilter NavFilterOf(NavAgentKind kind) {
    switch (kind) {
        case NavAgentKind::Survivor:
            return {NavAreaFlags::Ground | NavAreaFlags::GatePassage, 0};
        case NavAgentKind::Monster:
            return {NavAreaFlags::Ground, 0};
    }
    return {NavAreaFlags::Ground, 0};
}

// The index of the kind in a navigation world's filter table (NavMeshAgent::SetKind takes it).
constexpr int NavKindIndex(NavAgentKind kind) {
    return static_cast<int>(kind);
}

constexpr NavAgentKind kNavAgentKinds[] = {NavAgentKind::Survivor, NavAgentKind::Monster};

}  // namespace eh
