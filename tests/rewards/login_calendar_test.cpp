/*
 * Plays the daily reward calendar through the home screen on a fixed clock and checks what is
 * stored, shown and paid. A test starts on a July 2026 day; later days move the clock, clear the
 * shown flag and reload home, while the stored keys carry over from run to run. The stored claim
 * index ties the steps together: it decides how the slots look and which record the next claim
 * pays. Most claims press the real button, while direct calls to Claim reach the cases in which
 * nothing may be paid.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <string>

#include "../menus/home_fixture.h"
#include "core/DialogManager.h"
#include "core/QuestEmpty.h"
#include "platform/app/Clock.h"
#include "platform/app/DateTime.h"
#include "platform/core/GameObject.h"
#include "platform/ui/BackKey.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiQuery.h"
#include "rewards/DailyDatabase.h"
#include "rewards/DailyEmpty.h"
#include "rewards/DailyRewardDialog.h"
#include "rewards/DialogUnlockCharacter.h"
#include "rewards/ResutlsDialog.h"

namespace {

using gametest::HomeFixture;
using Claim = DataUtils::TYPE_CLAIM;
using Daily = DailyRewardDialog;

// The fallback of -1 tells a calendar that was never claimed from one with a stored count. After
// the third claim the value is 3, which is also the zero-based position of the next record to pay.
int claimed() { return Utils::GetDataInt(Daily::DAILY_REWARD_KEY_INDEX, -1); }
int logins() {
    return Utils::GetDataInt(RootManager::kQuestCounterKey, 0, questTypeName(QuestEmpty::TYPE_QUEST::ACHI_LOGIN_7DAYS));
}
bool owns(CharacterState hero) {
    return Utils::GetDataBool(RootManager::kUnlockedKey, false, characterStateChild(hero));
}

class LoginCalendar : public HomeFixture {
protected:
    // A player past the tutorial starting the game at noon of that day of July 2026.
    void startOn(int day) {
        // The clock is fixed before the boot, so the choice to open the calendar at start-up
        // already sees this day.
        plat::Clock::setFixed(plat::DateTime(2026, 7, day, 12, 0, 0));
        Utils::SetDataBool(HomeMenu::kInstallKey, true);
        bootHome(true, true);
    }
    // The game started again on another day (a new run offers the calendar again).
    void nextRunOn(int month, int day) {
        plat::Clock::setFixed(plat::DateTime(2026, month, day, 12, 0, 0));
        // One test process plays many runs, so this flag has to be cleared by hand before home
        // loads again.
        DataUtils::isShowdaily = false;
        reloadHome();
        settle(70);  // a closed calendar's second, so only a new one is up
    }
    // Looked up on every call and not kept, because the pointer turns null about a second after an
    // open calendar is closed.
    static Daily* calendar() { return home()->dailyRewardDialog.get(); }
    static bool up() { return calendar() && calendar()->isOpen(); }
    static ResutlsDialog& popup() { return *ResutlsDialog::Instance(); }
    static DialogUnlockCharacter& celebration() { return *DialogManager::Instance()->unlockCharacter; }
    // A failed ASSERT here returns from this helper only; the calling test carries on with its
    // next line.
    void pressClaim() {
        auto r = plat::ui::press("DailyRewardDialog/Box/btn_claim");
        ASSERT_TRUE(r) << r.reason;
        settle(4);
    }
};

TEST_F(LoginCalendar, SixteenDaysPayTheFourteenDaysOnceEachWithHeroesOnTheSeventhAndFourteenth) {
    startOn(1);
    const auto& days = DailyDatabase::current()->dailyObjects;
    ASSERT_EQ(days.size(), 14u);
    // The expected wallet, grown by each record's amount. Hero days add nothing to it, so coins or
    // gems paid on day 7 would show as a mismatch on day 8.
    int coins = DataUtils::Coin;
    int gems = DataUtils::Gem;
    int month = 7, day = 1;
    // k counts calendar days and day is the date. They part at k = 5, which falls on July 6, so k
    // = 16 falls on July 17.
    for (int k = 1; k <= 16; ++k) {
        SCOPED_TRACE("calendar day " + std::to_string(k) + " on July " + std::to_string(day));
        if (k > 1) {
            // Day 5 is missed: it costs nothing, the next claim takes the next record.
            day += k == 5 ? 2 : 1;
            nextRunOn(month, day);
        }
        if (k > 14) {
            EXPECT_FALSE(up()) << "nothing left to claim";
            EXPECT_EQ(Daily::GetShowDaily(), -1);
            continue;
        }
        ASSERT_TRUE(up());
        EXPECT_FALSE(top().isShown()) << "the calendar hides the top bar";
        // The slots: claimed days, the next day, open days.
        for (int i = 0; i < 14; ++i) {
            const DailyEmpty& slot = *calendar()->dailyEmpties[static_cast<size_t>(i)];
            // For k = 3, slots 0 and 1 are CLAIM, slot 2 is SELECT and slots 3 to 13 are NODE.
            const Claim want = i < k - 1 ? Claim::CLAIM : i == k - 1 ? Claim::SELECT : Claim::NODE;
            EXPECT_EQ(slot.dailyObject.IndexClaim, want) << "slot " << i;
            EXPECT_EQ(slot.imgClaimed->activeSelf(), want == Claim::CLAIM) << "slot " << i;
            EXPECT_EQ(slot.selected->activeSelf(), want == Claim::SELECT) << "slot " << i;
        }
        // Records are zero-based, so calendar day 8 pays days[7].
        const DailyObject& record = days[static_cast<size_t>(k - 1)];
        pressClaim();
        EXPECT_EQ(claimed(), k);
        EXPECT_EQ(logins(), k) << "the login achievement counts each claim";
        EXPECT_FALSE(up());
        EXPECT_TRUE(top().isShown()) << "the claim shows the top bar again";
        // A hero day ends its turn in this branch, so the popup and wallet checks and the second
        // start on the same day run only for coin and gem days.
        if (k == 7 || k == 14) {
            const CharacterState hero = k == 7 ? CharacterState::SpidermanForm3 : CharacterState::HulkForm3;
            EXPECT_TRUE(owns(hero));
            EXPECT_TRUE(celebration().isShown());
            EXPECT_EQ(celebration().characterStateBuy, hero);
            EXPECT_FALSE(popup().gameObject().activeInHierarchy()) << "a hero day has no popup";
            celebration().Cofirm();
            settle(4);
            continue;
        }
        ASSERT_TRUE(popup().gameObject().activeInHierarchy());
        EXPECT_EQ(popup().type_reward_x, ResutlsDialog::TYPE_REWARD_X::REWARD_X3);
        const bool coinDay = record.typeReward == DataUtils::TYPE_REWARD::COIN;
        EXPECT_EQ(coinDay ? popup().coinUn : popup().gemsUn, record.Rewward);
        EXPECT_EQ(coinDay ? popup().gemsUn : popup().coinUn, -1);
        // The popup offers the X3 reward; turning it down has to leave exactly the plain amount in
        // the wallet.
        popup().NoThanks();
        settle(4);
        (coinDay ? coins : gems) += record.Rewward;
        EXPECT_EQ(DataUtils::Coin.get(), coins);
        EXPECT_EQ(DataUtils::Gem.get(), gems);
        // The same day again: nothing to claim, and a claim that gets through anyway pays nothing.
        nextRunOn(month, day);
        EXPECT_FALSE(up());
        EXPECT_EQ(Daily::GetShowDaily(), -1);
        // The panel is not open but its object still exists, so Claim can be called without the
        // button.
        calendar()->Claim();
        EXPECT_EQ(claimed(), k);
        EXPECT_EQ(logins(), k);
    }
}

TEST_F(LoginCalendar, TheAnswerFollowsTheDayAndTheClaimFlag) {
    startOn(10);
    EXPECT_EQ(Daily::GetShowDaily(), 2) << "a new player";
    pressClaim();
    EXPECT_TRUE(Utils::isHashkeyData(Daily::DAILY_REWARD_KEY_CLAIM));
    EXPECT_EQ(Daily::GetShowDaily(), -1) << "claimed today";
    plat::Clock::setFixed(plat::DateTime(2026, 7, 13, 9, 0, 0));  // three days later
    // GetShowDaily does more than answer: on a new day it also deletes the claim flag, so the flag
    // is checked after this call.
    EXPECT_EQ(Daily::GetShowDaily(), 1);
    EXPECT_FALSE(Utils::isHashkeyData(Daily::DAILY_REWARD_KEY_CLAIM)) << "a new day deletes the flag";
    // The last claim was on July 10, so comparing the day numbers alone would take 1 for an
    // earlier day than 10.
    plat::Clock::setFixed(plat::DateTime(2026, 8, 1, 9, 0, 0));  // a new month with a smaller day
    EXPECT_EQ(Daily::GetShowDaily(), 1);
}

TEST_F(LoginCalendar, AClaimWithoutItsDayRecordOrPastTheLastDayChangesNoKey) {
    startOn(1);
    ASSERT_TRUE(up());
    // A shorter calendar: the day to claim has no record.
    auto shorter = std::make_shared<DailyDatabase>(*DailyDatabase::current());
    // Only the copy is cut, so current() still has fourteen days for the second half. Positions 0
    // and 1 remain, and the index 2 stored below points just past them.
    shorter->dailyObjects.resize(2);
    calendar()->dailyDatabase = shorter;
    Utils::SetDataInt(Daily::DAILY_REWARD_KEY_INDEX, 2);
    calendar()->Claim();
    EXPECT_EQ(claimed(), 2);
    EXPECT_FALSE(Utils::isHashkeyData(Daily::DAILY_REWARD_KEY_CLAIM));
    EXPECT_FALSE(Utils::isHashkey(Daily::DAILY_REWARD_KEY_DATE_SAVE));
    EXPECT_EQ(logins(), 0);
    EXPECT_TRUE(up()) << "the panel stays";
    // Past the last day: nothing, and every slot shows claimed.
    calendar()->dailyDatabase = DailyDatabase::current();
    Utils::SetDataInt(Daily::DAILY_REWARD_KEY_INDEX, 14);
    calendar()->Claim();
    EXPECT_EQ(claimed(), 14);
    EXPECT_EQ(logins(), 0);
    // The index was written straight to the store, so the slots follow it only after a reload.
    // With 14 stored, every slot lies below the index and none is left to select.
    calendar()->Reload();
    for (const auto& slot : calendar()->dailyEmpties) EXPECT_EQ(slot->dailyObject.IndexClaim, Claim::CLAIM);
}

TEST_F(LoginCalendar, ClosingItBringsTheTopBarBackAndThePanelGoesASecondLater) {
    startOn(1);
    ASSERT_TRUE(up());
    EXPECT_FALSE(top().isShown());
    plat::ui::BackKey::press();
    settle(2);
    EXPECT_FALSE(home()->exitGameDialog->activeSelf()) << "the back key leaves the open calendar alone";
    auto r = plat::ui::press("DailyRewardDialog/Box/btn_close");
    ASSERT_TRUE(r) << r.reason;
    settle(4);
    EXPECT_TRUE(top().isShown());
    EXPECT_EQ(top().title, TopMenu::key_home);
    EXPECT_EQ(claimed(), -1) << "closing claims nothing";
    // The short wait above is enough for the top bar to return; the panel object needs this longer
    // one before it is gone.
    settle(70);
    EXPECT_EQ(calendar(), nullptr) << "gone a second later";
    plat::ui::BackKey::press();
    settle(2);
    EXPECT_TRUE(home()->exitGameDialog->activeSelf()) << "the back key opens the quit panel again";
}

TEST_F(LoginCalendar, AHeroDaySlotShowsTheHeroAndOthersTheirAmount) {
    startOn(1);
    ASSERT_TRUE(up());
    // The seventh day's slot, counted from zero.
    const DailyEmpty& hero = *calendar()->dailyEmpties[6];
    const IndexInformation* spider = root().GetIndexInformation(CharacterState::SpidermanForm3);
    ASSERT_NE(spider, nullptr);
    std::string name = spider->name;
    // The slot shows the name in capitals. The cast to unsigned char is needed because toupper is
    // undefined for negative char values.
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_EQ(hero.txt_value->text(), name);
    EXPECT_EQ(hero.itemObject->getComponent<plat::ui::Image>()->sprite(), spider->spAvatar.front());
    EXPECT_EQ(calendar()->dailyEmpties[0]->txt_value->text(), "200");
}

}  // namespace
