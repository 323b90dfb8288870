#pragma once
// The plan of reminder days (data/notifications.json). Day 0 is the day of the first launch:
// its slots' timePush are hours from the planning moment; later days' timePush are hours of
// the day. A day's notifications take the ids id .. id + slots - 1; the ranges of the days must
// not overlap (checked at load).
#include <string>
#include <vector>

struct NotificationData {
    static constexpr const char* kFile = "notifications.json";

    struct NotificationTime {
        int timePush = 0;
        std::vector<std::string> list_Title;
        std::vector<std::string> list_StrInfor;
    };
    struct NotificationDay {
        int id = 0;
        std::vector<NotificationTime> list_Times;
    };
    std::vector<NotificationDay> list_NotificationDays;

    // Throws DataError naming file, entry and member for a broken plan (no day, a slot
    // without texts, titles and texts of different counts, an hour out of range, ids that
    // overlap or take the test notification's id).
    static NotificationData load(const std::string& path);
    static NotificationData fromContent();
};
