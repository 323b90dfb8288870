/*
 * Finds one reward amount by scanning the mode rows, then that mode's reward rows, with the AI
 * level as index into the amounts.
 */
#include "core/ModeData.h"

#include <string>

#include "platform/app/Log.h"

int ModeData::GetValue(int idMode, RewardEmpty::TypeReward typeRe, DataUtils::TYPE_AI typeAI) const {
    const int level = static_cast<int>(typeAI);
    for (const ModeEmpty& mode : modeEmpties) {
        if (mode.idMode != idMode) continue;
        for (const RewardEmpty& reward : mode.dataReward) {
            if (reward.typeReward != typeRe) continue;
            if (level < 0 || static_cast<size_t>(level) >= reward.detalReward.size()) {
                plat::Log::error("ModeData::GetValue: AI level ", level, " has no amount in mode ", idMode, " (",
                                 reward.detalReward.size(), " amounts)");
                return -1;
            }
            return reward.detalReward[static_cast<size_t>(level)];
        }
        // The first row with this number decides; a later row with the same idMode is not
        // searched.
        return -1;
    }
    return -1;
}
