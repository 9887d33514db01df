#pragma once

#include <nlohmann/json.hpp>

namespace eh {

class BoosterStorage;
class Scene;

// The "boosters" section of a run's report: what boosters did in this run (dropped, accepted free
// or through an advert, left to expire, reaching the hero by kind, timed boosts started and run to their
// end), the one lying in the world with its place (x, z) and time left, and the timed boost running now with
// its seconds left.
void AddBoostersToReport(const BoosterStorage& store, Scene& scene, nlohmann::ordered_json& report);

}  // namespace eh
