#pragma once
// Whether a combatant can awaken during a fight.
#include <optional>
#include <string_view>

#include "core/EnumNames.h"

enum class TranformState : int {
    CanNotTranform = 0,
    TranformAwaken = 1,   // a first form that can awaken
    TranformNewMode = 2,  // already awakened
};

inline constexpr EnumNames<TranformState, 3> kTranformStateNames{{{
    {TranformState::CanNotTranform, "CanNotTranform"},
    {TranformState::TranformAwaken, "TranformAwaken"},
    {TranformState::TranformNewMode, "TranformNewMode"},
}}};

inline constexpr std::string_view tranformStateName(TranformState t) { return kTranformStateNames.name(t); }
inline constexpr std::optional<TranformState> parseTranformState(std::string_view s) {
    return kTranformStateNames.parse(s);
}
