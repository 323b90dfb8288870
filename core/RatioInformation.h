#pragma once
// A ratio record: the factors of a combatant's attack for its normal hits, push hit and
// skills, and its mana costs (skill 1, the teleport dash, skills 2 and 3).
#include "core/CharacterRatioState.h"
#include "platform/store/Obscured.h"

struct RatioInformation {
    CharacterRatioState id = CharacterRatioState::CharacterNormal;
    plat::Obscured<float> normalAttack1;
    plat::Obscured<float> normalAttack2;
    plat::Obscured<float> normalAttack3;
    plat::Obscured<float> normalAttack4;
    plat::Obscured<float> normalAttackPush;
    plat::Obscured<float> skill1Damage;
    plat::Obscured<float> skill2Damage;
    plat::Obscured<float> skill3Damage;
    plat::Obscured<float> skill1Mp;
    plat::Obscured<float> teleportMp;
    plat::Obscured<float> skill2Mp;
    plat::Obscured<float> skill3Mp;
};
