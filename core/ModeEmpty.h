#pragma once
// One row of the mode table: the mode number, its editor labels and its reward rows.
#include <string>
#include <vector>

#include "core/RewardEmpty.h"

struct ModeEmpty {
    int idMode = 0;
    std::string NameMode;
    std::string ContentMode;
    std::vector<RewardEmpty> dataReward;
};
