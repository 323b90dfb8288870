#include "core/ModeData.h"

#include <stdexcept>
#include <string>

int ModeData::GetValue(int idMode, RewardEmpty::TypeReward typeRe, DataUtils::TYPE_AI typeAI) const {
    const int level = static_cast<int>(typeAI);
    for (const ModeEmpty& mode : modeEmpties) {
        if (mode.idMode != idMode) continue;
        for (const RewardEmpty& reward : mode.dataReward) {
            if (reward.typeReward != typeRe) continue;
            if (level < 0 || static_cast<size_t>(level) >= reward.detalReward.size())
                throw std::out_of_range("ModeData::GetValue: AI level " + std::to_string(level) +
                                        " has no amount in mode " + std::to_string(idMode) + " (" +
                                        std::to_string(reward.detalReward.size()) + " amounts)");
            return reward.detalReward[static_cast<size_t>(level)];
        }
        return -1;
    }
    return -1;
}
