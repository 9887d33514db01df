/*
 * Defines the advert enumerations from X-macro lists, so each name and number is written once.
 * Every list is expanded twice: by EH_ENUM_MEMBER into the enum and by EH_ENUM_ENTRY into the
 * table of its EnumTraits, which keeps the two from drifting apart.
 */
#pragma once

#include <cstdint>

#include "game/core/EnumTraits.h"

// The advertising bridge's enumerations. They live in their own namespace, as the native side names
// them; their names and numbers are what the authored placement data spells.
#define EH_KVX_ENUM_TRAITS(Type, LIST)                                                  \
    template <>                                                                         \
    struct EnumTraits<KVXType::Type> {                                                  \
        using E = KVXType::Type;                                                        \
        static constexpr std::string_view kTypeName = #Type;                            \
        static constexpr std::array kEntries = {LIST(EH_ENUM_ENTRY)};                   \
        static constexpr auto kValues = enum_detail::ValuesOf(kEntries);                \
        static_assert(enum_detail::StrictlyAscending(kEntries), #Type " out of order"); \
    };

// clang-format off
#define EH_KVX_CHANNEL(X) X(NONE, 0) X(OPPO, 1) X(VIVO, 2) X(XIAOMI, 3) X(HUAWEI, 4) X(TOPON, 5) X(P_233, 6)
// New entries go at the end with the next number; renumbering would change the meaning of authored
// data, and an entry out of order stops the build at the static_assert.
#define EH_KVX_INIT_AD_TYPE(X)                                                                   \
    X(initBanner, 0) X(initInterstitialAd, 1) X(initNativeBanner, 2) X(initNativeInterstitialAd, 3) \
    X(initRewardVideo, 4) X(initNativePatch, 5) X(initNativeInterstitialTemplate, 6)              \
    X(initNativeBannerTemplate, 7) X(initIcon, 8)
// These numbers do not line up with EH_KVX_INIT_AD_TYPE: the interstitial is 1 there and 6 here,
// so a value cannot be cast from one enumeration to the other.
#define EH_KVX_SHOW_AD_TYPE(X)                                                                   \
    X(showBanner, 0) X(closeBanner, 1) X(showNativeBanner, 2) X(showNativeBannerTemplate, 3)      \
    X(closeNativeBanner, 4) X(closeNativeBannerTemplate, 5) X(showInterstitialAd, 6)             \
    X(showRewardVideo, 7) X(showNativeInterstitialAd, 8) X(showSplashAd, 9) X(showNativePatch, 10) \
    X(closeNativePatch, 11) X(showNativeInterstitialTemplate, 12) X(showIcon, 13)
#define EH_KVX_BANNER_TYPE(X) X(NORMAL, 0) X(NATIVE, 1)
// clang-format on

namespace eh {

namespace KVXType {
enum class Channel : std::int32_t { EH_KVX_CHANNEL(EH_ENUM_MEMBER) };
enum class InitAdType : std::int32_t { EH_KVX_INIT_AD_TYPE(EH_ENUM_MEMBER) };
enum class ShowAdType : std::int32_t { EH_KVX_SHOW_AD_TYPE(EH_ENUM_MEMBER) };
enum class BannerType : std::int32_t { EH_KVX_BANNER_TYPE(EH_ENUM_MEMBER) };
// Found by argument-dependent lookup wherever these enumerations are read by name.
using eh::EnumTypeName;
using eh::TryParse;
}  // namespace KVXType

// The specialisations stand after the enums they name and outside KVXType, because EnumTraits
// belongs to the enclosing namespace eh.
EH_KVX_ENUM_TRAITS(Channel, EH_KVX_CHANNEL)
EH_KVX_ENUM_TRAITS(InitAdType, EH_KVX_INIT_AD_TYPE)
EH_KVX_ENUM_TRAITS(ShowAdType, EH_KVX_SHOW_AD_TYPE)
EH_KVX_ENUM_TRAITS(BannerType, EH_KVX_BANNER_TYPE)

}  // namespace eh
