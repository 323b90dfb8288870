/*
 * Reads the quest file into daily and achievement rows, checks them, and answers lookups by kind.
 * load() sends both lists through readRows with one shared set of seen kinds, then checks the
 * position of the all-quests row. current() keeps one loaded table for the process, so its callers
 * share the same rows and see each other's changes.
 */
#include "core/QuestData.h"

#include <set>

#include "core/TableReader.h"
#include "platform/app/Application.h"
#include "platform/app/Statics.h"

namespace {

constexpr EnumNames<RewardEmpty::TypeReward, 4> kRewardNames{{{
    {RewardEmpty::TypeReward::NODE, "NODE"},
    {RewardEmpty::TypeReward::COIN, "COIN"},
    {RewardEmpty::TypeReward::GEM, "GEM"},
    {RewardEmpty::TypeReward::CHARATER, "CHARATER"},
}}};

// Reads one list in file order. daily says which half of the kinds the list may hold, and seen
// collects the kinds met so far.
std::vector<QuestEmpty> readRows(const TableReader& table, TableReader::Entry& top, std::string_view list, bool daily,
                                 std::set<QuestEmpty::TYPE_QUEST>& seen) {
    const nlohmann::json& rows = top.array(list);
    std::vector<QuestEmpty> out;
    for (size_t i = 0; i < rows.size(); ++i) {
        TableReader::Entry e = table.entry(rows, i, list);
        QuestEmpty row;
        row.idQuest = e.enumeration("idQuest", kQuestTypeNames, "TYPE_QUEST");
        e.setId(questTypeName(row.idQuest));
        // Kinds up to 8 count as daily, so ACHI_LOGIN_7DAYS (9) in the daily list is refused here.
        if (QuestEmpty::isDaily(row.idQuest) != daily)
            e.fail("idQuest",
                   daily ? "an achievement kind among the daily rows" : "a daily kind among the achievements");
        if (!seen.insert(row.idQuest).second) e.fail("idQuest", "duplicate id " + questTypeName(row.idQuest));
        row.ID_Langeage = e.integer("ID_Langeage", 0);
        row.nameQuest = e.text("nameQuest", "");
        row.maxQuest = e.integer("maxQuest");
        if (const nlohmann::json* rewards = e.optionalArray("rewardEmpties"))
            for (size_t k = 0; k < rewards->size(); ++k) {
                TableReader::Entry r = e.element("rewardEmpties", *rewards, k);
                QuestChild child;
                child.type = r.enumeration("type", kRewardNames, "TypeReward");
                child.reward = r.integer("reward");
                r.finish();
                row.rewardEmpties.push_back(child);
            }
        e.finish();
        out.push_back(std::move(row));
    }
    return out;
}

plat::ProcessStatic<std::shared_ptr<QuestData>> gCurrent{};

}  // namespace

// The pointer leads into the vector, so the caller can update the row in place. It goes stale if
// questEmpties grows or is replaced.
QuestEmpty* QuestData::findDaily(QuestEmpty::TYPE_QUEST kind) {
    for (QuestEmpty& row : questEmpties)
        if (row.idQuest == kind) return &row;
    return nullptr;
}

const QuestEmpty* QuestData::findAchievement(QuestEmpty::TYPE_QUEST kind) const {
    for (const QuestEmpty& row : achivementEmpties)
        if (row.idQuest == kind) return &row;
    return nullptr;
}

std::vector<QuestEmpty*> QuestData::CopyList(std::vector<QuestEmpty>& list, size_t start, size_t end) {
    std::vector<QuestEmpty*> out;
    // With four rows, start 2 and end 10 give rows 2 and 3; a start at or past the end gives an
    // empty list. The pointers stay good only while list is not resized.
    for (size_t i = start; i < end && i < list.size(); ++i) out.push_back(&list[i]);
    return out;
}

std::shared_ptr<QuestData> QuestData::load(const std::string& path) {
    TableReader table(path);
    TableReader::Entry top = table.top();
    auto out = std::make_shared<QuestData>();
    std::set<QuestEmpty::TYPE_QUEST> seen;
    out->questEmpties = readRows(table, top, "questEmpties", true, seen);
    out->achivementEmpties = readRows(table, top, "achivementEmpties", false, seen);
    top.finish();
    // With nine daily rows the all-quests row must have index 8, since 8 + 1 equals 9; at index 3
    // the load fails. A table without that row passes.
    for (size_t i = 0; i < out->questEmpties.size(); ++i)
        if (out->questEmpties[i].idQuest == QuestEmpty::TYPE_QUEST::QUEST_COMPLETE_ALL_DAILY &&
            i + 1 != out->questEmpties.size())
            table.fail("questEmpties entry " + std::to_string(i) +
                       ": QUEST_COMPLETE_ALL_DAILY must be the last daily row");
    return out;
}

std::shared_ptr<QuestData> QuestData::current() {
    std::shared_ptr<QuestData>& held = gCurrent.get();
    // The table is stored only after load() succeeds, so a file that fails its checks is read
    // again, and fails again, on the next call.
    if (!held) held = load(plat::Application::contentPath() + "/" + std::string(kFile));
    return held;
}
