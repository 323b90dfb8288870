#pragma once
// The login calendar's days, read from data/daily.json: record i is paid by the (i+1)th claim.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "rewards/DailyObject.h"

class DailyDatabase {
public:
    static constexpr std::string_view kFile = "daily.json";
    static constexpr size_t kDays = 14;

    std::vector<DailyObject> dailyObjects;

    // Reads and checks the file (at most 14 days, known kinds and heroes, amounts above 0 on
    // coin and gem days); throws plat::DataError naming the file, the entry and the member.
    static std::shared_ptr<DailyDatabase> load(const std::string& path);
    // The table of this process, read from the content folder on first use.
    static std::shared_ptr<DailyDatabase> current();
};
