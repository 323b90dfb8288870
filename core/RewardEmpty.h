#pragma once
// One reward row of a game mode: its kind, the amount the story layout shows, and one amount
// per AI level (index = DataUtils::TYPE_AI).
#include <vector>

struct RewardEmpty {
    enum class TypeReward : int { NODE = 0, COIN = 1, GEM = 2, CHARATER = 3 };

    TypeReward typeReward = TypeReward::NODE;
    float valueReward = 0;  // a negative value shows "???"
    std::vector<int> detalReward;
    int maxQuest = 0;
};
