#pragma once
// How a hero form is obtained; None means owned.
#include <optional>
#include <string_view>

#include "core/EnumNames.h"

enum class UnlockType : int {
    None = 0,
    UnlockCoin = 1,           // bought for valueUnlock coins
    UnlockGems = 2,           // bought for valueUnlock gems
    UnlockAds = 3,            // after valueUnlock rewarded ads
    UnlockIap = 4,            // with its hero pack
    UnlockBySpin = 5,         // after valueUnlock spins
    UnlockByDailyReward = 6,  // from the login calendar
    CommingSoon = 7,          // shown as not yet available
    Gift = 8,                 // given as a gift
};

inline constexpr EnumNames<UnlockType, 9> kUnlockTypeNames{{{
    {UnlockType::None, "None"},
    {UnlockType::UnlockCoin, "UnlockCoin"},
    {UnlockType::UnlockGems, "UnlockGems"},
    {UnlockType::UnlockAds, "UnlockAds"},
    {UnlockType::UnlockIap, "UnlockIap"},
    {UnlockType::UnlockBySpin, "UnlockBySpin"},
    {UnlockType::UnlockByDailyReward, "UnlockByDailyReward"},
    {UnlockType::CommingSoon, "CommingSoon"},
    {UnlockType::Gift, "Gift"},
}}};

inline constexpr std::string_view unlockTypeName(UnlockType t) { return kUnlockTypeNames.name(t); }
inline constexpr std::optional<UnlockType> parseUnlockType(std::string_view s) { return kUnlockTypeNames.parse(s); }
