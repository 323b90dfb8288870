#pragma once
// One daily quest or achievement row. A kind's name is the storage child of its progress
// counter ("KEY_GRAVENDOR_QUEST_DATA_"), of an achievement's tier
// ("KEY_GRAVENDOR_QUEST_DATA_INDEX_"), and, as a key of its own with child "BOOL", the claimed
// flag of a daily quest.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/EnumNames.h"
#include "core/QuestChild.h"

struct QuestEmpty {
    enum class TYPE_QUEST : int {
        QUEST_VERSUS_EASY = 0,
        QUEST_VERSUS_NORMAL = 1,
        QUEST_VERSUS_HARD = 2,
        QUEST_SPIN_3TIME = 3,
        QUEST_WIN_VERSUS_ONCE = 4,
        QUEST_WIN_VERSUS_TWICE = 5,
        QUEST_JOIN_TOURAMENT_ONCE = 6,
        QUEST_SPEND_SOME = 7,
        QUEST_COMPLETE_ALL_DAILY = 8,
        ACHI_LOGIN_7DAYS = 9,
        ACHI_VERSUS_25TIME = 10,
        ACHI_JOIN_TOURNAMENT_10TIME = 11,
        ACHI_SPEND_10000GOLD = 12,
        ACHI_SPEND_100GEMS = 13,
        ACHI_SPIN_30TIMES = 14,
    };

    int ID_Langeage = 0;
    TYPE_QUEST idQuest = TYPE_QUEST::QUEST_VERSUS_EASY;
    std::string nameQuest;
    int currentQuest = 0;  // the row's progress as the quest screen last set it
    int maxQuest = 0;      // the target; for an achievement the target of one tier
    std::vector<QuestChild> rewardEmpties;

    // Daily kinds are 0 to 8 (8 the all-quests row); achievements 9 to 14.
    static bool isDaily(TYPE_QUEST kind) { return static_cast<int>(kind) <= 8; }
};

inline constexpr EnumNames<QuestEmpty::TYPE_QUEST, 15> kQuestTypeNames{{{
    {QuestEmpty::TYPE_QUEST::QUEST_VERSUS_EASY, "QUEST_VERSUS_EASY"},
    {QuestEmpty::TYPE_QUEST::QUEST_VERSUS_NORMAL, "QUEST_VERSUS_NORMAL"},
    {QuestEmpty::TYPE_QUEST::QUEST_VERSUS_HARD, "QUEST_VERSUS_HARD"},
    {QuestEmpty::TYPE_QUEST::QUEST_SPIN_3TIME, "QUEST_SPIN_3TIME"},
    {QuestEmpty::TYPE_QUEST::QUEST_WIN_VERSUS_ONCE, "QUEST_WIN_VERSUS_ONCE"},
    {QuestEmpty::TYPE_QUEST::QUEST_WIN_VERSUS_TWICE, "QUEST_WIN_VERSUS_TWICE"},
    {QuestEmpty::TYPE_QUEST::QUEST_JOIN_TOURAMENT_ONCE, "QUEST_JOIN_TOURAMENT_ONCE"},
    {QuestEmpty::TYPE_QUEST::QUEST_SPEND_SOME, "QUEST_SPEND_SOME"},
    {QuestEmpty::TYPE_QUEST::QUEST_COMPLETE_ALL_DAILY, "QUEST_COMPLETE_ALL_DAILY"},
    {QuestEmpty::TYPE_QUEST::ACHI_LOGIN_7DAYS, "ACHI_LOGIN_7DAYS"},
    {QuestEmpty::TYPE_QUEST::ACHI_VERSUS_25TIME, "ACHI_VERSUS_25TIME"},
    {QuestEmpty::TYPE_QUEST::ACHI_JOIN_TOURNAMENT_10TIME, "ACHI_JOIN_TOURNAMENT_10TIME"},
    {QuestEmpty::TYPE_QUEST::ACHI_SPEND_10000GOLD, "ACHI_SPEND_10000GOLD"},
    {QuestEmpty::TYPE_QUEST::ACHI_SPEND_100GEMS, "ACHI_SPEND_100GEMS"},
    {QuestEmpty::TYPE_QUEST::ACHI_SPIN_30TIMES, "ACHI_SPIN_30TIMES"},
}}};

inline std::string questTypeName(QuestEmpty::TYPE_QUEST kind) { return std::string(kQuestTypeNames.name(kind)); }
