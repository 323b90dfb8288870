// The local-notification plan at the first launch and at later launches, on a small plan of
// four days (day 0 two hours after the planning, days 1 to 3 at 12:00 and 19:00).
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <vector>

#include "core/Utils.h"
#include "platform/app/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/mobile/LocalNotifications.h"
#include "services/SampleNotificationController.h"
#include "support/GameFixture.h"

namespace {

using plat::DateTime;
using plat::mobile::LocalNotifications;
using Slot = NotificationData::NotificationTime;

// These tests plan notifications at chosen moments and check what is scheduled, how far ahead, and
// what reaches the file. The fixture builds the plan in code and hands it to a planner on an
// inactive object; launchAt then fixes the clock and calls Push_Notification, standing in for one
// launch of the game. The stored first day and day counter carry over between calls, so several
// launchAt calls in one test act as successive launches. The helpers read the shared schedule of
// LocalNotifications, and TearDown returns the clock to system time.
class Notifications : public gametest::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        NotificationData plan;
        // Day 0's 2 is a delay in hours, while the 12 and 19 of the later days are hours of the
        // clock. Day i has id 100 * (i + 1), so day 2 is 300 and day 3 is 400.
        plan.list_NotificationDays.push_back({100, {Slot{2, {"t0"}, {"day0"}}}});
        for (int i = 1; i < 4; ++i)
            plan.list_NotificationDays.push_back(
                {100 * (i + 1), {Slot{12, {"a", "b"}, {"noon", "noon2"}}, Slot{19, {"c"}, {"evening"}}}});
        object = plat::GameObject::create("Planner");
        object->setActive(false);
        planner = &object->addComponent<SampleNotificationController>();
        planner->notificationData = plan;
    }
    void TearDown() override {
        // The fixed clock is global state; left in place it would freeze the time for the tests
        // that follow.
        plat::Clock::useSystem();
        GameFixture::TearDown();
    }
    void launchAt(const DateTime& t) {
        plat::Clock::setFixed(t);
        planner->Push_Notification();
    }
    static std::vector<int> ids() {
        std::vector<int> out;
        for (const auto& n : LocalNotifications::scheduled()) out.push_back(n.id);
        return out;
    }
    // Noon slots have two possible texts, so callers add the counts of "noon" and "noon2"; the
    // evening slot has one text and can be counted directly.
    static int countWithText(const std::string& text) {
        const auto& s = LocalNotifications::scheduled();
        return static_cast<int>(std::count_if(s.begin(), s.end(), [&](const auto& n) { return n.text == text; }));
    }
    // Rules that hold for any plan: each delay lies in the future, no id appears twice and id 1
    // stays free.
    static void expectSoundPlan() {
        std::set<int> unique;
        for (const auto& n : LocalNotifications::scheduled()) {
            EXPECT_GT(n.delaySeconds, 0) << "id " << n.id;
            EXPECT_TRUE(unique.insert(n.id).second) << "id " << n.id << " twice";
            EXPECT_NE(n.id, 1) << "the test notification's id";
        }
    }
    // The default 0 means nothing has been planned yet; the first launch stores 1.
    static int counter() { return Utils::GetInt(SampleNotificationController::KEY_NOTIFICATION_DAY, 0); }

    plat::GameObject* object = nullptr;
    SampleNotificationController* planner = nullptr;
};

TEST_F(Notifications, FirstLaunchPlansTheWholePlanAndDayZeroOnlyByDay) {
    struct Case {
        const char* name;
        int hour;
        int dayZero;  // day-0 notifications expected
    };
    // Day 0 falls due two hours after the launch: 22:00 would give midnight and 03:00 would give
    // 05:00, both skipped, while 10:00 gives noon.
    for (const Case c : {Case{"at 22:00 day 0 is skipped", 22, 0}, Case{"at 10:00 day 0 is due in 2 h", 10, 1},
                         Case{"at 03:00 day 0 is skipped", 3, 0}}) {
        SCOPED_TRACE(c.name);
        // Forgetting the first day makes the next launch count as a first one, so the counter is 1
        // again in each case.
        Utils::DeleteKey(SampleNotificationController::KEY_NOTIFICATION_DAY_FIRST);
        launchAt(DateTime(2026, 3, 10, c.hour, 0, 0));
        EXPECT_EQ(counter(), 1);
        EXPECT_EQ(countWithText("day0"), c.dayZero);
        if (c.dayZero) {
            const auto& s = LocalNotifications::scheduled();
            auto it = std::find_if(s.begin(), s.end(), [](const auto& n) { return n.text == "day0"; });
            EXPECT_EQ(it->delaySeconds, 7200);
            EXPECT_EQ(it->id, 100);
        }
        EXPECT_EQ(countWithText("evening"), 3 + 15) << "days 1 to 3 and fifteen repeats of the last";
        // Three later days with two slots give 6 and fifteen repeats with two slots give 30, so
        // the total is 37 with day 0 and 36 without.
        EXPECT_EQ(static_cast<int>(LocalNotifications::scheduled().size()), c.dayZero + 3 * 2 + 15 * 2);
        expectSoundPlan();
    }
}

TEST_F(Notifications, SecondLaunchTheSameDayPlansNothing) {
    launchAt(DateTime(2026, 3, 10, 10, 0, 0));
    const std::vector<int> first = ids();
    // Still the same date, although the day 0 notification's time has passed by then; the schedule
    // must not be rebuilt.
    launchAt(DateTime(2026, 3, 10, 23, 59, 0));
    EXPECT_EQ(ids(), first);
    EXPECT_EQ(counter(), 1);
}

TEST_F(Notifications, LaterLaunchesCountWholeDaysSinceTheFirstNotLaunches) {
    launchAt(DateTime(2026, 3, 10, 10, 0, 0));
    // The next day (just after midnight): days 2 and 3 are left, one day closer.
    const DateTime nextDay(2026, 3, 11, 0, 5, 0);
    // Only 14 hours and 5 minutes after the first launch, yet the counter moves to 2: calendar
    // dates count, not spans of 24 hours.
    launchAt(nextDay);
    EXPECT_EQ(counter(), 2);
    EXPECT_EQ(countWithText("day0"), 0);
    EXPECT_EQ(countWithText("evening"), 2 + 15);
    // Ids 300 and 400 are the noon slots of days 2 and 3. Counted from the first launch on the
    // 10th they stay due on the 12th and 13th, whichever day they are planned.
    for (const auto& n : LocalNotifications::scheduled())
        if (n.id == 300 || n.id == 400) {
            const auto due = *DateTime::parseIso(n.due);
            EXPECT_EQ(due.hour(), 12);
            EXPECT_EQ(due.day(), n.id == 300 ? 12 : 13) << "day i at D = i - 1";
        }
    expectSoundPlan();
    // Three more launches that day change nothing of the count: the plan still has day 3.
    for (int i = 0; i < 3; ++i) launchAt(DateTime(2026, 3, 11, 9 + i, 0, 0));
    EXPECT_EQ(counter(), 2);
    EXPECT_EQ(countWithText("evening"), 2 + 15);
    // Later the same day the slots already past are left out.
    launchAt(DateTime(2026, 3, 12, 20, 0, 0));
    // At 20:00 on the 12th both slots of day 2 are over, so day 3 alone remains beside the fifteen
    // repeats.
    EXPECT_EQ(countWithText("evening"), 1 + 15);
    EXPECT_EQ(countWithText("noon") + countWithText("noon2"), 1 + 15);
    expectSoundPlan();
    // Past the plan: only the fifteen repeats, from 1 or 2 days ahead.
    const DateTime late(2026, 3, 20, 8, 0, 0);
    launchAt(late);
    EXPECT_EQ(static_cast<int>(LocalNotifications::scheduled().size()), 15 * 2);
    // 86400 - 28800 is 57600 seconds, the time from 08:00 to the next midnight. A slot on the
    // launch day itself, such as 12:00 only 14400 seconds away, would fail.
    for (const auto& n : LocalNotifications::scheduled()) EXPECT_GE(n.delaySeconds, 86400 - 8 * 3600);
    expectSoundPlan();
}

TEST_F(Notifications, BrokenPlansFailAtLoadNamingTheMember) {
    const std::string path = folder + "/plan.json";
    struct Case {
        const char* text;
        const char* member;
    };
    // The plans are, in turn: no days at all, a two-slot day 10 followed by id 11, an hour of 25
    // on the second day, and a slot without titles.
    for (
        const Case c :
        {Case{R"({"list_NotificationDays":[]})", "list_NotificationDays"},
         Case{
             R"({"list_NotificationDays":[{"id":10,"list_Times":[{"timePush":2,"list_Title":["a"],"list_StrInfor":["x"]},{"timePush":2,"list_Title":["a"],"list_StrInfor":["x"]}]},{"id":11,"list_Times":[]}]})",
             "id"},
         Case{
             R"({"list_NotificationDays":[{"id":10,"list_Times":[]},{"id":20,"list_Times":[{"timePush":25,"list_Title":["a"],"list_StrInfor":["x"]}]}]})",
             "timePush"},
         Case{
             R"({"list_NotificationDays":[{"id":10,"list_Times":[{"timePush":2,"list_Title":[],"list_StrInfor":["x"]}]}]})",
             "list_Title"}}) {
        SCOPED_TRACE(c.text);
        { std::ofstream(path) << c.text; }
        try {
            // The load has to throw; reaching the next line means the broken plan was taken, which
            // is recorded as a failure.
            NotificationData::load(path);
            ADD_FAILURE() << "accepted";
        } catch (const std::exception& e) {
            // The message must name the offending member, so that whoever edits the plan can find
            // the mistake.
            EXPECT_NE(std::string(e.what()).find(c.member), std::string::npos) << e.what();
        }
    }
}

TEST_F(Notifications, EveryNotificationCarriesTheFixedLookToTheFacility) {
    launchAt(DateTime(2026, 3, 10, 10, 0, 0));
    ASSERT_FALSE(LocalNotifications::scheduled().empty());
    for (const auto& n : LocalNotifications::scheduled()) {
        SCOPED_TRACE(n.id);
        EXPECT_TRUE(n.look.sound && n.look.vibration && n.look.light);
        EXPECT_EQ(n.look.smallIcon, "bell");
        EXPECT_EQ(n.look.smallIconColor, "#FFFFFF");
        EXPECT_EQ(n.look.ticker, "Ticker");
        EXPECT_EQ(n.look.largeIcon, "app_icon");
    }
    // The look is checked again in the written file, since the list in memory alone would not show
    // that it was saved. The searches expect one space after each colon.
    std::ifstream file(folder + "/" + LocalNotifications::kFileName);
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("\"ticker\": \"Ticker\""), std::string::npos);
    EXPECT_NE(text.find("\"largeIcon\": \"app_icon\""), std::string::npos);
}

// A batch of changes is written once, whole, when its outermost batch ends; the launch's plan
// is one such batch and its file holds every notification it scheduled.
TEST_F(Notifications, ABatchIsWrittenOnceWholeWhenItsOutermostBatchEnds) {
    const std::string path = folder + "/" + LocalNotifications::kFileName;
    // Opens the file anew on every call, so each check sees what is on disk at that moment. A file
    // that does not exist yet reads as empty text.
    const auto fileText = [&] {
        std::ifstream file(path);
        return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    };
    // Counts the quoted key "id", which appears once per notification, so the titles and texts
    // used here must not contain it.
    const auto idsInFile = [&] {
        const std::string text = fileText();
        int n = 0;
        for (size_t at = text.find("\"id\""); at != std::string::npos; at = text.find("\"id\"", at + 1)) ++n;
        return n;
    };
    {
        // The batch lasts as long as this named object; an unnamed temporary would end on the same
        // line and group nothing.
        const LocalNotifications::Batch outer;
        LocalNotifications::schedule(7, 60, "Title", "first");
        {
            const LocalNotifications::Batch inner;
            LocalNotifications::schedule(8, 60, "Title", "second");
        }
        // The inner batch has already ended here, so a zero shows that its end alone does not
        // write.
        EXPECT_EQ(idsInFile(), 0) << "written before the outermost batch ended";
    }
    EXPECT_EQ(idsInFile(), 2);
    EXPECT_NE(fileText().find("\"second\""), std::string::npos);

    launchAt(DateTime(2026, 3, 10, 10, 0, 0));
    // More than the two hand-made entries must exist, otherwise the comparison below could pass
    // without the launch having planned anything.
    ASSERT_GT(LocalNotifications::scheduled().size(), 2u);
    EXPECT_EQ(idsInFile(), static_cast<int>(LocalNotifications::scheduled().size()));
    LocalNotifications::schedule(9, 60, "Title", "alone");  // outside a batch: written at once
    EXPECT_EQ(idsInFile(), static_cast<int>(LocalNotifications::scheduled().size()));
}

}  // namespace
