/*
 * Turns the reminder plan into local notifications each time the component starts.
 * Push_Notification tells a first launch from a later day by a saved date and hands later days to
 * Push_Notif. Both cancel what is pending before they schedule, and both end with scheduleRepeats.
 * Every planned slot goes through scheduleAt, which drops past times and picks a text, and then
 * through ScheduleCustom, the one place that calls the platform's schedule.
 */
#include "services/SampleNotificationController.h"

#include <algorithm>

#include "core/RootManager.h"
#include "core/Utils.h"
#include "platform/app/Clock.h"
#include "platform/app/Log.h"
#include "platform/mobile/LocalNotifications.h"

namespace {
// Counts calendar days, not 24-hour spans: 23:00 to 01:00 the next day is 1. The added half day
// rounds to the nearest day, so gaps of 82800 and 90000 seconds between the two dates both give 1.
int64_t wholeDaysBetween(const plat::DateTime& from, const plat::DateTime& to) {
    return (to.date().totalSeconds() - from.date().totalSeconds() + 43200) / 86400;
}
}  // namespace

void SampleNotificationController::onStart() {
    // The plan comes first because its CancelAll would also remove the test notification.
    Push_Notification();
    if (RootManager* root = RootManager::Instance())
        if (root->isTestNotifile) ScheduleCustom(1, 5.0, "Test Notication", "Tarnwick Ember Tussle");
}

void SampleNotificationController::Push_Notification() {
    const auto& days = notificationData.list_NotificationDays;
    if (days.empty()) return;
    const plat::DateTime now = plat::Clock::now();
    const int n = static_cast<int>(days.size());
    const int r = random.range(1, 3);
    // Held until the function returns, so it covers the calls made in Push_Notif too.
    const plat::mobile::LocalNotifications::Batch batch;  // the whole plan in one write
    if (!Utils::isHashkey(KEY_NOTIFICATION_DAY_FIRST)) {
        Utils::SetString(KEY_NOTIFICATION_DAY_FIRST, now.toIso());
        Utils::SetInt(KEY_NOTIFICATION_DAY, 1);
        CancelAll();
        // Hour offsets from now are used only from 4:00 to 20:59; outside that, day 0 is left out
        // and the later days are still planned.
        if (now.hour() >= 4 && now.hour() <= 20) {
            const auto& first = days.front().list_Times;
            for (size_t j = 0; j < first.size(); ++j)
                scheduleAt(now, now.addSeconds(int64_t{first[j].timePush} * 3600), first[j],
                           days.front().id + static_cast<int>(j));
        }
        for (int i = 1; i < n; ++i) {
            const auto& day = days[static_cast<size_t>(i)];
            for (size_t j = 0; j < day.list_Times.size(); ++j)
                scheduleSlot(now, day.list_Times[j], i, day.id + static_cast<int>(j));
        }
        // With r = 1 the repeats fall on days 9 to 23 after today.
        scheduleRepeats(now, int64_t{r} + 8);
        return;
    }
    const auto first = plat::DateTime::parseIso(Utils::GetString(KEY_NOTIFICATION_DAY_FIRST, ""));
    if (!first) {
        // Returns before any CancelAll, so notifications already pending stay.
        plat::Log::warning("notifications: the first launch's date is unreadable; nothing planned");
        return;
    }
    const int64_t elapsed = wholeDaysBetween(*first, now);
    // A clock set back to before the first launch ends here as well, with the pending plan
    // untouched.
    if (elapsed <= 0) return;  // still the first calendar day
    // The cap keeps the day count within int, and s + 1 from overflowing.
    Push_Notif(now, n, r, static_cast<int>(std::min<int64_t>(elapsed, 1 << 20)));
}

// n is the number of days in the plan and s the whole days since the first launch, at least 1.
void SampleNotificationController::Push_Notif(const plat::DateTime& now, int n, int r, int s) {
    const auto& days = notificationData.list_NotificationDays;
    if (days.empty()) return;
    Utils::SetInt(KEY_NOTIFICATION_DAY, s + 1);
    CancelAll();
    // The plan is used up, so the repeats start r days from today.
    if (s >= n) {
        scheduleRepeats(now, r);
        return;
    }
    // Offsets count from today: with s = 2, plan day 3 is due in 1 day.
    for (int i = s + 1; i < n; ++i) {
        const auto& day = days[static_cast<size_t>(i)];
        for (size_t j = 0; j < day.list_Times.size(); ++j)
            scheduleSlot(now, day.list_Times[j], i - s, day.id + static_cast<int>(j));
    }
    // Subtracting s keeps the start tied to the first launch: r = 1 and s = 3 give 6 days from
    // today, which is day 9 again.
    scheduleRepeats(now, int64_t{r} - s + 8);
}

// The plan must not be empty, which both callers check. Each repeat takes its own block of ids:
// with 2 slots and base 30, the second repeat gets 32 and 33.
void SampleNotificationController::scheduleRepeats(const plat::DateTime& now, int64_t firstDay) {
    const auto& last = notificationData.list_NotificationDays.back();
    const int slots = static_cast<int>(last.list_Times.size());
    for (int k = 0; k < kRepeats; ++k)
        for (int j = 0; j < slots; ++j)
            scheduleSlot(now, last.list_Times[static_cast<size_t>(j)], firstDay + k, repeatBase() + k * slots + j);
}

// The repeats take the ids after the highest id of the plan's days.
int SampleNotificationController::repeatBase() const {
    // Starts at 2 to stay clear of the test notification's id 1.
    int base = 2;
    for (const auto& day : notificationData.list_NotificationDays)
        base = std::max(base, day.id + static_cast<int>(day.list_Times.size()));
    return base;
}

void SampleNotificationController::scheduleSlot(const plat::DateTime& now,
                                                const NotificationData::NotificationTime& slot, int64_t d, int id) {
    const int minute = random.range(0, 10) < 6 ? 0 : 30;
    const plat::DateTime today = now.date();
    // Hour 20 with minute 30 adds 73800 seconds to midnight, giving 20:30.
    const plat::DateTime due = today.addDays(d).date().addSeconds(int64_t{slot.timePush} * 3600 + minute * 60);
    scheduleAt(now, due, slot, id);
}

void SampleNotificationController::scheduleAt(const plat::DateTime& now, const plat::DateTime& due,
                                              const NotificationData::NotificationTime& slot, int id) {
    const int64_t delay = due.totalSeconds() - now.totalSeconds();
    if (delay <= 0) return;
    const int count = static_cast<int>(slot.list_StrInfor.size());
    const int v = count >= 2 ? random.range(0, count) : 0;
    // Must come before the texts are indexed, as v is 0 even for an empty list.
    if (count == 0) return;
    // A slot with fewer titles than texts uses the text as its title.
    const std::string& title = static_cast<size_t>(v) < slot.list_Title.size()
                                   ? slot.list_Title[static_cast<size_t>(v)]
                                   : slot.list_StrInfor[static_cast<size_t>(v)];
    ScheduleCustom(id, static_cast<double>(delay), slot.list_StrInfor[static_cast<size_t>(v)], title);
}

void SampleNotificationController::ScheduleCustom(int id, double delaySeconds, const std::string& text,
                                                  const std::string& title) {
    plat::mobile::LocalNotifications::Look look;
    look.smallIcon = "bell";
    look.smallIconColor = "#FFFFFF";
    look.ticker = "Ticker";
    look.largeIcon = "app_icon";
    // The platform call takes title before text, the reverse of this method's own parameters.
    plat::mobile::LocalNotifications::schedule(id, static_cast<int64_t>(delaySeconds), title, text, look);
    plat::Log::info("ASSIGN_KEY_NOTIFICATION_DAY_ZUVIOTA_CONNECTED ", id, "\nINFOR: ", text);
}

void SampleNotificationController::CancelAll() { plat::mobile::LocalNotifications::cancelAll(); }
