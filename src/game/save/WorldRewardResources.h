/*
 * Remembers by ID whether a reward has been taken. UpdateRewardInfo writes through GetInfo, so
 * marking an unknown ID creates its record first.
 */
#pragma once

#include <string_view>
#include <vector>

namespace eh {

struct WorldRewardResource {
    static constexpr std::string_view JsonKeyField = "ID";
    int ID = 0;
    bool IsRewarded = false;

    template <class F>
    void Fields(F& f) {
        f("ID", ID);
        f("IsRewarded", IsRewarded);
    }
};

// Which advertisement reward piles of one world have been taken.
class WorldRewardResources {
public:
    std::vector<WorldRewardResource> worldRewardResources;

    template <class F>
    void Fields(F& f) {
        f("worldRewardResources", worldRewardResources);
    }

    // The reference points into the vector, so a later call with a new ID can invalidate it.
    WorldRewardResource& GetInfo(int id);
    void UpdateRewardInfo(int rewardId, bool isRewarded) { GetInfo(rewardId).IsRewarded = isRewarded; }
};

}  // namespace eh
