#pragma once
// One day of the login calendar: the day number shown, what it pays, and, on the hero days,
// the hero shown. IndexClaim is worked out each time the calendar is drawn.
#include "core/CharacterState.h"
#include "core/DataUtils.h"

struct DailyObject {
    int id = 0;  // 1 to 14; days 7 and 14 show a hero
    DataUtils::TYPE_REWARD typeReward = DataUtils::TYPE_REWARD::COIN;
    int Rewward = 0;  // coins or gems
    CharacterState stateItem = CharacterState::None;
    DataUtils::TYPE_CLAIM IndexClaim = DataUtils::TYPE_CLAIM::NODE;
};
