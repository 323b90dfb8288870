/*
 * Ties each ratio state to its text through one compile-time table, which serves both directions,
 * so naming and parsing cannot disagree.
 */
#pragma once
// Which ratio record (damage factors and mana costs) a combatant uses.
#include <optional>
#include <string_view>

#include "core/EnumNames.h"

enum class CharacterRatioState : int {
    CharacterNormal = 0,
    CreepWithSkill1 = 1,
    CreepWithSkill2 = 2,
    CreepWithSkill3 = 3,
};

// The size 4 matches the four enumerators; a new state needs its row here and a larger size.
inline constexpr EnumNames<CharacterRatioState, 4> kCharacterRatioStateNames{{{
    {CharacterRatioState::CharacterNormal, "CharacterNormal"},
    {CharacterRatioState::CreepWithSkill1, "CreepWithSkill1"},
    {CharacterRatioState::CreepWithSkill2, "CreepWithSkill2"},
    {CharacterRatioState::CreepWithSkill3, "CreepWithSkill3"},
}}};

inline constexpr std::string_view characterRatioStateName(CharacterRatioState s) {
    return kCharacterRatioStateNames.name(s);
}
// The result is optional, so a caller has to test it before use.
inline constexpr std::optional<CharacterRatioState> parseCharacterRatioState(std::string_view s) {
    return kCharacterRatioStateNames.parse(s);
}
