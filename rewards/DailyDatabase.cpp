/*
 * Reads the login calendar from its table and checks it while loading. current() loads it on first
 * use and then hands out the same shared object, whereas load() builds a new one on each call.
 */
#include "rewards/DailyDatabase.h"

#include "core/EnumNames.h"
#include "core/TableReader.h"
#include "platform/app/Application.h"
#include "platform/app/Statics.h"

namespace {

constexpr EnumNames<DataUtils::TYPE_REWARD, 3> kKinds{{{
    {DataUtils::TYPE_REWARD::COIN, "COIN"},
    {DataUtils::TYPE_REWARD::GEM, "GEM"},
    {DataUtils::TYPE_REWARD::ITEM, "ITEM"},
}}};

plat::ProcessStatic<std::shared_ptr<DailyDatabase>> gCurrent{};

}  // namespace

std::shared_ptr<DailyDatabase> DailyDatabase::load(const std::string& path) {
    TableReader table(path);
    TableReader::Entry top = table.top();
    const nlohmann::json& rows = top.array("dailyObjects");
    // The calendar shows and pays kDays days: a day without its record would stay claimable
    // and pay nothing, for ever.
    if (rows.size() != kDays)
        table.fail("dailyObjects: the login calendar has " + std::to_string(kDays) + " days, found " +
                   std::to_string(rows.size()));
    auto out = std::make_shared<DailyDatabase>();
    for (size_t i = 0; i < rows.size(); ++i) {
        TableReader::Entry e = table.entry(rows, i, "dailyObjects");
        DailyObject day;
        day.id = e.integer("id");
        // The id is read first so the entry is labelled with its day before the other fields are
        // checked.
        e.setId("day " + std::to_string(day.id));
        day.typeReward = e.enumeration("typeReward", kKinds, "TYPE_REWARD");
        day.Rewward = e.integer("Rewward", 0);
        // The amount defaults to 0, so an item day may omit it, while a coin or gem day without
        // one is rejected here.
        if (day.typeReward != DataUtils::TYPE_REWARD::ITEM && day.Rewward <= 0)
            e.fail("Rewward", "a coin or gem day pays more than 0");
        // Optional: without it the day keeps the default of DailyObject.
        if (e.has("stateItem")) day.stateItem = e.characterState("stateItem");
        e.finish();
        out->dailyObjects.push_back(day);
    }
    top.finish();
    return out;
}

std::shared_ptr<DailyDatabase> DailyDatabase::current() {
    // A reference to the held pointer, so the assignment below is what stores the table for later
    // calls.
    std::shared_ptr<DailyDatabase>& held = gCurrent.get();
    if (!held) held = load(plat::Application::contentPath() + "/" + std::string(kFile));
    return held;
}
