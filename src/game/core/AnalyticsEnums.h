/*
 * Declares the enumerations for ads, rating prompts, upgrades and pop-ups as lists of X(name,
 * number) pairs, each handed to EH_DEFINE_ENUM. Since every number is written out, the order of
 * entries does not decide their values. Each list runs from 0 without gaps, so appending with the
 * next number, such as 16 in EH_PLACEMENT_TYPE, leaves existing values unchanged.
 */
#pragma once

#include "game/core/EnumTraits.h"

namespace eh {

// clang-format off
#define EH_ADS_TYPE(X) X(Interstitial, 0) X(Rewarded, 1)
// The list macro is named without parentheses, so the preprocessor passes it on unexpanded and
// EH_DEFINE_ENUM can apply it with an X of its own.
EH_DEFINE_ENUM(ADSType, EH_ADS_TYPE)

#define EH_PLACEMENT_TYPE(X)                                                                         \
    X(None, 0) X(Int_on_level_complite, 1) X(rwd_x2_money, 2) X(rwd_x5_money, 3) X(rwd_add_money, 4) \
    X(rwd_continue_after_broke, 5) X(rwd_get_new_hero, 6) X(rwd_get_new_skin, 7)                     \
    X(rwd_bonus_level, 8) X(rwd_player_upgrade, 9) X(rwd_add_3_keys, 10) X(rwd_skip_level, 11)       \
    X(rwd_build_resources, 12) X(rwd_add_location_resources, 13) X(rwd_booster, 14)                  \
    X(rwd_skip_attack, 15)
EH_DEFINE_ENUM(PlacementType, EH_PLACEMENT_TYPE)

#define EH_ADS_RESULT(X)                                                                         \
    X(Success, 0) X(Not_available, 1) X(too_early, 2) X(Canceled, 3) X(Watched, 4) X(Clicked, 5) \
    X(Start, 6)
EH_DEFINE_ENUM(ADSResult, EH_ADS_RESULT)

#define EH_RATE_US_REASON(X) X(complete_quest, 0) X(after_pause_retry, 1)
EH_DEFINE_ENUM(RateUsReason, EH_RATE_US_REASON)

#define EH_UPGRADE_CATEGORY(X) X(structure, 0) X(skills, 1)
EH_DEFINE_ENUM(UpgradeCategory, EH_UPGRADE_CATEGORY)

#define EH_UPGRADE_TYPE(X) X(soft, 0) X(ads, 1)
EH_DEFINE_ENUM(UpgradeType, EH_UPGRADE_TYPE)

#define EH_CREATE_TYPE(X) X(progress, 0) X(buy, 1) X(build, 2)
EH_DEFINE_ENUM(CreateType, EH_CREATE_TYPE)

#define EH_POP_UP_TYPE(X) X(booster_x2, 0)
EH_DEFINE_ENUM(PopUpType, EH_POP_UP_TYPE)

#define EH_SHOW_REASON(X) X(found, 0)
EH_DEFINE_ENUM(ShowReason, EH_SHOW_REASON)

#define EH_POP_UP_RESULT(X) X(accept, 0) X(reject, 1)
EH_DEFINE_ENUM(PopUpResult, EH_POP_UP_RESULT)
// clang-format on

}  // namespace eh
