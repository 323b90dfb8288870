#pragma once
// The mode table: one row per game mode in mode order (story, versus, tournament, training).
#include <vector>

#include "core/DataUtils.h"
#include "core/ModeEmpty.h"
#include "core/RewardEmpty.h"

class ModeData {
public:
    std::vector<ModeEmpty> modeEmpties;

    // Entry typeAI of the detalReward list of the first reward row of kind typeRe in the
    // first mode row numbered idMode; -1 when there is no such mode row or reward row, and -1
    // with an error in the log when that row has no amount for typeAI.
    int GetValue(int idMode, RewardEmpty::TypeReward typeRe, DataUtils::TYPE_AI typeAI) const;
};
