#pragma once

namespace eh {

class ADRewardResources;
class SceneBuilder;
class Stand;

// The keys of the saved records of stands and reward piles must be unique within a world, or two
// objects would share one record; a pile's id must not be a loose pick-up's either, whose taken state
// lies in the same records. A clash is a data error at the later object's key (a pile's, against a
// pick-up).
void CheckUniqueRewardID(const ADRewardResources& pile, const SceneBuilder& builder);
void CheckUniqueStandIndex(const Stand& stand, const SceneBuilder& builder);

}  // namespace eh
