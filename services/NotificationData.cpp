/*
 * Reads the reminder plan from JSON and refuses it at the first broken rule, so a returned plan
 * has been checked in full. load walks days, then their slots, and compares each day's id range
 * with those of the days before it; fromContent only supplies the path.
 */
#include "services/NotificationData.h"

#include <algorithm>

#include "core/TableReader.h"
#include "platform/app/Application.h"

NotificationData NotificationData::load(const std::string& path) {
    TableReader table(path);
    TableReader::Entry top = table.top();
    const nlohmann::json& days = top.array("list_NotificationDays");
    if (days.empty()) top.fail("list_NotificationDays", "the plan needs at least one day");
    NotificationData data;
    // Half-open, so neighbouring days may touch: id 10 with 3 slots takes 10 to 12, stored as [10,
    // 13), and the next day may start at 13.
    std::vector<std::pair<int, int>> ranges;  // [first id, last id + 1)
    for (size_t i = 0; i < days.size(); ++i) {
        TableReader::Entry d = table.entry(days, i, "list_NotificationDays");
        NotificationDay day;
        day.id = d.integer("id");
        const nlohmann::json& times = d.array("list_Times");
        for (size_t t = 0; t < times.size(); ++t) {
            TableReader::Entry s = d.element("list_Times", times, t);
            NotificationTime slot;
            slot.timePush = s.integer("timePush");
            if (i > 0 && (slot.timePush < 0 || slot.timePush > 23)) s.fail("timePush", "must be an hour 0 to 23");
            // Day 0 counts hours from now, so 30 is accepted here though a later day would refuse
            // it.
            if (i == 0 && slot.timePush < 0) s.fail("timePush", "must not be negative");
            slot.list_Title = s.texts("list_Title");
            slot.list_StrInfor = s.texts("list_StrInfor");
            if (slot.list_StrInfor.empty()) s.fail("list_StrInfor", "needs at least one text");
            // One index picks both title and text when a slot is scheduled.
            if (slot.list_Title.size() != slot.list_StrInfor.size())
                s.fail("list_Title", "needs one title per text of list_StrInfor");
            day.list_Times.push_back(std::move(slot));
        }
        const int first = day.id, end = day.id + static_cast<int>(day.list_Times.size());
        if (first <= 1) d.fail("id", "must be above 1 (1 is the test notification)");
        for (const auto& [a, b] : ranges)
            if (first < b && a < end) d.fail("id", "its ids overlap another day's");
        ranges.emplace_back(first, end);
        data.list_NotificationDays.push_back(std::move(day));
    }
    return data;
}

NotificationData NotificationData::fromContent() {
    return load(plat::Application::contentPath() + "/" + std::string(kFile));
}
