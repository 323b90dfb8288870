#pragma once
// One reward item of a quest or achievement row.
#include "core/RewardEmpty.h"

struct QuestChild {
    RewardEmpty::TypeReward type = RewardEmpty::TypeReward::NODE;  // COIN and GEM pay
    int reward = 0;
};
