// The one-fight trial of a locked hero and its 900-second cooldown, on an injected clock.
#include <gtest/gtest.h>

#include "core/Utils.h"
#include "platform/app/DateTime.h"
#include "versus_fixture.h"

namespace {

using CS = CharacterState;
using gametest::VersusFixture;

// The instant at which SetUp pins the clock. Stored starts are written as offsets from it, so the
// expected remainders can be worked out by hand: a start at -300 leaves 600 seconds.
const plat::DateTime kStart(2026, 12, 29, 14, 0, 0);

class VersusTrial : public VersusFixture {
protected:
    void SetUp() override {
        VersusFixture::SetUp();
        // The fixed clock moves only when a test moves it, so the start date a trial stores equals
        // kStart to the second.
        plat::Clock::setFixed(kStart);
    }
    // Tries DeadpoolForm2 (a coin hero marked for trial) through its dialog.
    void grantTrial() {
        tap(CS::DeadpoolForm2);
        press("UnlockCharacterVersus/Panel/btn_trail");
    }
    // One tick of the countdown after the clock moved on by seconds.
    void tick(int seconds) {
        // The clock moves first, so the second of frames that follows sees the new time. Those
        // frames do not move the clock themselves: tick(1) after a trial shows 14:59, not 14:58.
        plat::Clock::advance(seconds);
        driver().runFor(1.f);
    }
    static std::string countdown() { return shown("VersusManagerUI/trailNextObject/txt_nextTrail"); }
    // True while either key is left, so a false result proves that both were removed at the end of
    // the cooldown.
    static bool stored() {
        return Utils::isHashkey(VersusManagerUI::kTrialDateKey) || Utils::isHashkey(VersusManagerUI::kTrialRunningKey);
    }
    // Leaves the two keys as a running cooldown would, without going through the dialog. The text
    // goes in as given, which lets a test store a date of another format.
    static void storeStart(const std::string& text) {
        Utils::SetString(VersusManagerUI::kTrialDateKey, text);
        Utils::SetBool(VersusManagerUI::kTrialRunningKey, true);
    }
};

TEST_F(VersusTrial, ATrialLendsTheHeroForThePickAndStartsTheCooldownStoredAsAnInvariantDate) {
    VersusManagerUI& v = openVersus();
    grantTrial();
    const IndexInformation& tried = *root().GetIndexInformation(CS::DeadpoolForm2);
    EXPECT_TRUE(tried.isUsedTrial);
    EXPECT_NE(tried.unlockType, UnlockType::None) << "lent, not owned";
    EXPECT_EQ(Utils::GetString(VersusManagerUI::kTrialDateKey, ""), kStart.toIso());
    EXPECT_TRUE(Utils::GetBool(VersusManagerUI::kTrialRunningKey, false));
    EXPECT_TRUE(VersusManagerUI::isNextTrail.get());
    EXPECT_TRUE(active(v.trailNextObject));
    EXPECT_EQ(card(false), heroName(CS::DeadpoolForm2));
    EXPECT_FALSE(cell(CS::DeadpoolForm2)->locked->activeSelf());
    press("VersusManagerUI/btn_pick");
    EXPECT_EQ(DataUtils::characterStates.get(), std::vector<CS>{CS::DeadpoolForm2});

    // While it runs: no trial badge, and another trial hero offers its regular unlock.
    EXPECT_FALSE(cell(CS::CapAmericaForm1)->typeTrails->activeSelf());
    tap(CS::CapAmericaForm1);
    EXPECT_TRUE(plat::ui::isShown("UnlockCharacterVersus/Panel/btn_coin"));
    EXPECT_FALSE(plat::ui::isShown("UnlockCharacterVersus/Panel/btn_trail"));
    EXPECT_EQ(shown("UnlockCharacterVersus/Panel/txt_mess"), term("UNLOCKTYPECOIN"));
}

TEST_F(VersusTrial, TheCountdownIsRecomputedFromTheClockAndEndsAtNineHundredSeconds) {
    VersusManagerUI& v = openVersus();
    grantTrial();
    struct Case {
        int elapsed;
        const char* text;
    };
    int at = 0;
    // Elapsed times count from the trial, while tick() takes a step, hence the difference: the
    // steps are 1, 838 and 52. At 839 seconds 61 are left, which reads 1:01.
    for (const Case c : {Case{1, "14:59"}, Case{839, "1:01"}, Case{891, "0:09"}}) {
        tick(c.elapsed - at);
        at = c.elapsed;
        EXPECT_EQ(countdown(), c.text) << c.elapsed;
        EXPECT_TRUE(stored());
    }
    // The dialog open at the end switches to the trial offer.
    tap(CS::CapAmericaForm1);
    EXPECT_TRUE(plat::ui::isShown("UnlockCharacterVersus/Panel/btn_coin"));
    // The last 9 seconds. The coin button was seen just before, so the trial button now proves
    // that the open dialog was refreshed rather than opened anew.
    tick(900 - at);
    EXPECT_FALSE(stored());
    EXPECT_FALSE(VersusManagerUI::isNextTrail.get());
    EXPECT_FALSE(active(v.trailNextObject));
    EXPECT_TRUE(plat::ui::isShown("UnlockCharacterVersus/Panel/btn_trail"));
    EXPECT_EQ(shown("UnlockCharacterVersus/Panel/txt_mess"), term("TRIAL"));
    press("UnlockCharacterVersus/Panel/btn_nothanks");
    EXPECT_TRUE(cell(CS::CapAmericaForm1)->typeTrails->activeSelf());
}

TEST_F(VersusTrial, TheTextsAreMinutesAndTwoDigitSeconds) {
    struct Case {
        int seconds;
        const char* text;
    };
    for (const Case c :
         {Case{900, "15:00"}, Case{899, "14:59"}, Case{61, "1:01"}, Case{60, "1:00"}, Case{9, "0:09"}, Case{0, "0:00"}})
        EXPECT_EQ(VersusManagerUI::TrialText(c.seconds), c.text) << c.seconds;
}

TEST_F(VersusTrial, AClockSetBackNeitherLengthensTheCooldownNorStopsIt) {
    openVersus();
    grantTrial();
    tick(300);
    EXPECT_EQ(countdown(), "10:00");
    // The clock now stands 3300 seconds before the trial's start. The countdown must neither jump
    // to 15:00 nor stand still until the clock catches up: it goes on from the 600 seconds that
    // were left.
    plat::Clock::setFixed(kStart.addSeconds(300 - 3600));  // an hour back
    driver().runFor(1.f);
    EXPECT_EQ(countdown(), "10:00");
    EXPECT_LE(VersusManagerUI::TrialRemaining(), 600);
    tick(1);
    EXPECT_EQ(countdown(), "9:59");
    tick(599);
    EXPECT_FALSE(stored());
}

TEST_F(VersusTrial, TheRemainingTimeIsClampedToTheCooldown) {
    struct Case {
        int startOffset;  // stored start relative to now, in seconds
        int remaining;
    };
    bootHome();
    // An overdue start gives 0 and not a negative rest, and a start 120 seconds in the future
    // gives 900 and not 1020.
    for (const Case c : {Case{0, 900}, Case{-1, 899}, Case{-900, 0}, Case{-5000, 0}, Case{120, 900}}) {
        storeStart(kStart.addSeconds(c.startOffset).toIso());
        EXPECT_EQ(VersusManagerUI::TrialRemaining(), c.remaining) << c.startOffset;
    }
}

TEST_F(VersusTrial, ACooldownResumesAfterARestartFromItsStoredStart) {
    storeStart(kStart.addSeconds(-300).toIso());
    restartGame();
    // Pinned again so that exactly 300 seconds have passed, whatever the restart did to the clock;
    // one tick later 599 are left, shown as 9:59.
    plat::Clock::setFixed(kStart);
    VersusManagerUI& v = openVersus();
    EXPECT_TRUE(VersusManagerUI::isNextTrail.get());
    EXPECT_TRUE(active(v.trailNextObject));
    EXPECT_FALSE(cell(CS::DeadpoolForm2)->typeTrails->activeSelf());
    tick(1);
    EXPECT_EQ(countdown(), "9:59");
}

TEST_F(VersusTrial, ACooldownOverWhileTheGameWasClosedEndsWhenThePanelOpens) {
    storeStart(kStart.addSeconds(-901).toIso());
    VersusManagerUI& v = openVersus();
    settle(2);
    EXPECT_FALSE(stored());
    EXPECT_FALSE(VersusManagerUI::isNextTrail.get());
    EXPECT_FALSE(active(v.trailNextObject));
    EXPECT_TRUE(cell(CS::DeadpoolForm2)->typeTrails->activeSelf());
}

TEST_F(VersusTrial, AStartInAnotherFormatRestartsTheCooldownFromNowInTheInvariantForm) {
    // Five minutes before kStart. Had this text been understood, the first tick would show 9:59;
    // the expected 14:59 proves a fresh start.
    storeStart("12/29/2026 1:55:00 PM");
    openVersus();
    EXPECT_EQ(Utils::GetString(VersusManagerUI::kTrialDateKey, ""), kStart.toIso());
    tick(1);
    EXPECT_EQ(countdown(), "14:59");
}

}  // namespace
