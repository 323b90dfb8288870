#pragma once
// The quest table held by the game root: the daily rows (the all-quests row
// QUEST_COMPLETE_ALL_DAILY last) and the achievement rows, read from data/quests.json.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/QuestEmpty.h"

class QuestData {
public:
    static constexpr std::string_view kFile = "quests.json";

    std::vector<QuestEmpty> questEmpties;
    std::vector<QuestEmpty> achivementEmpties;

    // The first daily (or achievement) row of that kind, or null.
    QuestEmpty* findDaily(QuestEmpty::TYPE_QUEST kind);
    const QuestEmpty* findAchievement(QuestEmpty::TYPE_QUEST kind) const;

    // The rows of list from start up to but not including end (clamped), as the same objects.
    static std::vector<QuestEmpty*> CopyList(std::vector<QuestEmpty>& list, size_t start, size_t end);

    // Reads and checks the file; throws plat::DataError naming the file, the entry and the
    // member at fault (daily kinds only in questEmpties, the all-quests row last, achievement
    // kinds only in achivementEmpties, no kind twice).
    static std::shared_ptr<QuestData> load(const std::string& path);

    // The table of this process, read from the content folder on first use; a process
    // restart reads it again.
    static std::shared_ptr<QuestData> current();
};
