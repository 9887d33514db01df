#pragma once

namespace eh {

class ADRewardResources;
class SceneBuilder;
class Stand;

// The keys of the saved records of stands and reward piles must be unique within a world, or two
// objects would share one record. A clash is a data error at the later object's key.
void CheckUniqueRewardID(const ADRewardResources& pile, const SceneBuilder& builder);
void CheckUniqueStandIndex(const Stand& stand, const SceneBuilder& builder);

}  // namespace eh
