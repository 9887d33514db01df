#pragma once

namespace eh {

// How an agent keeps clear of the others. None follows its path alone (cheapest; agents may overlap);
// Low and High steer through Detour's crowd, which separates agents and avoids them with a coarser
// or finer sampling of velocities, at several times the cost per agent.
enum class NavAvoidance { None, Low, High };

}  // namespace eh
