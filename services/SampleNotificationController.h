#pragma once
// Plans the game's local notifications from the plan of reminder days: at the first launch the
// whole plan, with fifteen repeats of its last day after it; on a later calendar day everything
// scheduled is cancelled and what is left of the plan, counted in whole days since the first
// launch, is scheduled again. Slots already in the past are not scheduled.
#include <cstdint>
#include <string>

#include "platform/app/DateTime.h"
#include "platform/app/Pcg32.h"
#include "platform/core/Behaviour.h"
#include "services/NotificationData.h"

class SampleNotificationController : public plat::Behaviour {
public:
    static constexpr const char* KEY_NOTIFICATION_DAY_FIRST = "KEY_NOTIFICATION_DAY_FIRST_CONNECTED";
    static constexpr const char* KEY_NOTIFICATION_DAY = "KEY_NOTIFICATION_DAY_ZUVIOTA_CONNECTED";
    static constexpr int kRepeats = 15;

    NotificationData notificationData;
    plat::Pcg32 random{0x5eed};  // the planner's own draws (minutes, variants, repeat offset)

    void Push_Notification();
    void Push_Notif(const plat::DateTime& now, int days, int r, int s);
    void ScheduleCustom(int id, double delaySeconds, const std::string& text, const std::string& title);
    void CancelAll();

protected:
    void onStart() override;

private:
    // Schedules one slot of a later day at today's date + d days; nothing when it is past.
    void scheduleSlot(const plat::DateTime& now, const NotificationData::NotificationTime& slot, int64_t d, int id);
    void scheduleAt(const plat::DateTime& now, const plat::DateTime& due,
                    const NotificationData::NotificationTime& slot, int id);
    void scheduleRepeats(const plat::DateTime& now, int64_t firstDay);
    int repeatBase() const;
};
