/*
 * Exercises the stored quest counters, claim flags and tiers that decide which red dots are lit on
 * the badge object. The fixture fixes the clock, starts the root and builds the badges. Each test
 * then changes progress through the root's calls or straight in storage, runs NotificationChecked
 * where a full check is wanted, and reads the dots back. The first check stamps the date, and a
 * later check on another date clears the daily progress, so tests about the day change have to run
 * one check before they store anything.
 */
#include <gtest/gtest.h>

#include "core/Utils.h"
#include "core/game_state_fixture.h"
#include "platform/app/Clock.h"
#include "rewards/NotifilecationUI.h"

namespace {

using Q = QuestEmpty::TYPE_QUEST;

class QuestCounters : public gametest::GameState {
protected:
    void SetUp() override {
        GameState::SetUp();
        // Ten in the morning, so that 14 hours added later land exactly on midnight.
        plat::Clock::setFixed(plat::DateTime(2026, 5, 10, 10, 0, 0));
        r = &startRoot();
        plat::GameObject* badges = plat::GameObject::createUI("Badges");
        NotifilecationUI::Build(*badges);
        ui = badges->getComponent<NotifilecationUI>();
    }
    // A missing counter reads as 0, so a cleared counter and one stored as 0 look alike here.
    static int counter(Q kind) { return Utils::GetDataInt(RootManager::kQuestCounterKey, 0, questTypeName(kind)); }
    static void setCounter(Q kind, int v) { Utils::SetDataInt(RootManager::kQuestCounterKey, v, questTypeName(kind)); }
    // The claim flag is keyed the other way round from the counters: the quest name is the key and
    // kClaimedChild the child, while counters share one key with the quest name as child.
    static void claim(Q kind) { Utils::SetDataBool(questTypeName(kind), true, RootManager::kClaimedChild); }
    static bool claimed(Q kind) { return Utils::isHashkeyData(questTypeName(kind), RootManager::kClaimedChild); }
    // The shop's offers take no part: all deals and free claims taken (both free claims on
    // their cooldown).
    static void shopAllTaken() {
        Utils::SetInt("KEY_GRAVENDOR_CLAIM_COIN", 1);
        Utils::SetInt("KEY_GRAVENDOR_CLAIM_GEMS", 1);
        Utils::SetDataInt("KEY_GRAVENDOR_TABFREE_CLAIM_GEMS001", 3);
        for (const char* deal : {"KEY_GRAVENDOR_TABFREE_CLAIM_DAILY001_1", "KEY_GRAVENDOR_TABFREE_CLAIM_DAILY001_2",
                                 "KEY_GRAVENDOR_TABFREE_CLAIM_DAILY001_3"})
            Utils::SetDataBool(deal, true);
    }
    RootManager* r = nullptr;
    NotifilecationUI* ui = nullptr;
};

TEST_F(QuestCounters, TheFirstCheckStoresTheDateAndLightsOnlyTheShop) {
    ui->NotifilecationHero(true);
    // The hero dot was lit by hand and its stored flag is now false, so the check itself has to
    // put the dot out.
    Utils::SetBool(NotifilecationUI::kHeroKey, false);
    r->NotificationChecked();
    EXPECT_EQ(Utils::GetString(RootManager::kQuestDateKey, ""), "2026-05-10T10:00:00");
    EXPECT_FALSE(ui->isQuestShown());
    EXPECT_FALSE(ui->isAchivementShown());
    EXPECT_TRUE(ui->isShopShown()) << "no free-tab claim taken yet";
    EXPECT_FALSE(ui->isHeroShown());
    shopAllTaken();
    // Put out by hand first; a dark dot afterwards shows that the check found no offer to light it
    // for.
    ui->NotifilecationShop(false);
    r->NotificationChecked();
    EXPECT_FALSE(ui->isShopShown());
    // Removing one claim mark out of the full set is enough to light the shop again.
    Utils::DeleteKey("KEY_GRAVENDOR_CLAIM_COIN");
    r->NotificationChecked();
    EXPECT_TRUE(ui->isShopShown()) << "the free coin claim is available again";
}

TEST_F(QuestCounters, SpinsLightTheQuestDotFromTheFourthAndTheAchievementAtThirty) {
    // The count is 3 after this loop and the dot is still dark; the next spin makes it 4 and
    // lights it.
    for (int i = 0; i < 3; ++i) r->setSpendSpin(1);
    EXPECT_FALSE(ui->isQuestShown());
    r->setSpendSpin(1);
    EXPECT_TRUE(ui->isQuestShown());
    EXPECT_FALSE(ui->isAchivementShown());
    // 4 + 26 = 30. One call feeds both the daily and the achievement counter, and the daily one
    // runs on past its target.
    r->setSpendSpin(26);
    EXPECT_TRUE(ui->isAchivementShown());
    EXPECT_EQ(counter(Q::ACHI_SPIN_30TIMES), 30);
    EXPECT_EQ(counter(Q::QUEST_SPIN_3TIME), 30);
}

TEST_F(QuestCounters, SpendingLightsTheDotsAtTheirThresholds) {
    r->setSpendAchievementCoin(99);
    EXPECT_FALSE(ui->isQuestShown());
    r->setSpendAchievementCoin(1);
    EXPECT_TRUE(ui->isQuestShown()) << "100 coins spent today";
    EXPECT_FALSE(ui->isAchivementShown());
    // 100 + 9899 = 9999, one short of the achievement's threshold.
    r->setSpendAchievementCoin(9899);
    EXPECT_FALSE(ui->isAchivementShown());
    r->setSpendAchievementCoin(1);
    EXPECT_TRUE(ui->isAchivementShown()) << "10000 coins spent in all";
    // The coins have already lit this dot, so it is put out to let the gem counter light it alone
    // at 99 + 1 = 100.
    ui->NotifilecationAchivement(false);
    r->setSpendAchiementGems(99);
    EXPECT_FALSE(ui->isAchivementShown());
    r->setSpendAchiementGems(1);
    EXPECT_TRUE(ui->isAchivementShown());
}

TEST_F(QuestCounters, CountersGrowWithoutBadgesAndTheTournamentQuestIsSetNotAdded) {
    ui->gameObject().setActive(false);
    plat::destroy(&ui->gameObject());
    // The step lets the destruction finish. From here on ui points to a destroyed object and must
    // not be used.
    driver().step();
    r->setQuest(Q::ACHI_VERSUS_25TIME, 7);
    r->setQuest(Q::ACHI_VERSUS_25TIME, 0);
    EXPECT_EQ(counter(Q::ACHI_VERSUS_25TIME), 2) << "one per fight, whatever the value";
    r->setTouramentOnce();
    // The second call leaves the counter at 1, where the versus achievement above went to 2.
    r->setTouramentOnce();
    EXPECT_EQ(counter(Q::QUEST_JOIN_TOURAMENT_ONCE), 1);
    r->NotificationChecked();
    EXPECT_EQ(Utils::GetString(RootManager::kQuestDateKey, "unset"), "unset") << "no badges: no check at all";
}

TEST_F(QuestCounters, AnAchievementLightsAtTheTargetOfItsStoredTier) {
    shopAllTaken();
    // Taken from the row, so the test holds whatever the step is.
    const int step = r->questData->findAchievement(Q::ACHI_VERSUS_25TIME)->maxQuest;
    setCounter(Q::ACHI_VERSUS_25TIME, step - 1);
    r->NotificationChecked();
    EXPECT_FALSE(ui->isAchivementShown());
    setCounter(Q::ACHI_VERSUS_25TIME, step);
    r->NotificationChecked();
    EXPECT_TRUE(ui->isAchivementShown()) << "tier 1 (no tier stored): one step";
    // The target is step times tier, so the same counter that lit the dot falls short at tier 2
    // and the next check puts the dot out.
    Utils::SetDataInt(RootManager::kQuestTierKey, 2, questTypeName(Q::ACHI_VERSUS_25TIME));
    r->NotificationChecked();
    EXPECT_FALSE(ui->isAchivementShown()) << "tier 2 needs two steps";
    setCounter(Q::ACHI_VERSUS_25TIME, 2 * step);
    r->NotificationChecked();
    EXPECT_TRUE(ui->isAchivementShown());
}

TEST_F(QuestCounters, AReachedQuestLightsUntilClaimedAndANewDayClearsTheDailyOnes) {
    shopAllTaken();
    // Stamps today's date, so the checks that follow see the same day and keep what is stored.
    r->NotificationChecked();
    setCounter(Q::QUEST_WIN_VERSUS_ONCE, 1);
    setCounter(Q::ACHI_VERSUS_25TIME, 3);
    r->NotificationChecked();
    EXPECT_TRUE(ui->isQuestShown());
    claim(Q::QUEST_WIN_VERSUS_ONCE);
    claim(Q::QUEST_COMPLETE_ALL_DAILY);
    setCounter(Q::QUEST_COMPLETE_ALL_DAILY, 1);
    r->NotificationChecked();
    EXPECT_FALSE(ui->isQuestShown()) << "claimed today";

    // 10:00 plus 50400 seconds is 00:00 on 11 May, which already counts as the new day.
    plat::Clock::advance(14 * 3600);  // 00:00 the next day
    r->NotificationChecked();
    EXPECT_EQ(counter(Q::QUEST_WIN_VERSUS_ONCE), 0);
    EXPECT_FALSE(claimed(Q::QUEST_WIN_VERSUS_ONCE));
    EXPECT_EQ(counter(Q::QUEST_COMPLETE_ALL_DAILY), 0) << "every daily row's counter goes";
    EXPECT_TRUE(claimed(Q::QUEST_COMPLETE_ALL_DAILY)) << "the all-quests claim stays across days";
    EXPECT_EQ(counter(Q::ACHI_VERSUS_25TIME), 3) << "achievements are never reset";
    EXPECT_EQ(Utils::GetString(RootManager::kQuestDateKey, ""), "2026-05-11T00:00:00");

    setCounter(Q::QUEST_VERSUS_EASY, 9);
    // One hour later the date is unchanged, so the counter of 9 survives the check.
    plat::Clock::advance(3600);
    r->NotificationChecked();
    EXPECT_EQ(counter(Q::QUEST_VERSUS_EASY), 9) << "the same day";
}

TEST_F(QuestCounters, AllEightDailyQuestsReachedMakeTheDayComplete) {
    EXPECT_FALSE(r->isCompleteQuest());
    for (const QuestEmpty& row : r->questData->questEmpties)
        if (row.idQuest != Q::QUEST_COMPLETE_ALL_DAILY) setCounter(row.idQuest, row.maxQuest);
    EXPECT_TRUE(r->isCompleteQuest());
    EXPECT_TRUE(r->isCheckedQuestComplete(Q::QUEST_SPEND_SOME));
    // A claimed quest no longer counts as complete here, so a single claim also makes the whole
    // day incomplete.
    claim(Q::QUEST_SPEND_SOME);
    EXPECT_FALSE(r->isCheckedQuestComplete(Q::QUEST_SPEND_SOME));
    EXPECT_FALSE(r->isCompleteQuest());
}

TEST_F(QuestCounters, TheAchievementCheckOfTheHomeScreenReadsTheRowsOwnProgress) {
    EXPECT_FALSE(r->CheckAniment());
    setCounter(Q::ACHI_SPIN_30TIMES, 1000);
    EXPECT_FALSE(r->CheckAniment()) << "stored counters are not read";
    // A reference into the live quest data: the change is seen by CheckAniment, and the progress
    // is set back to 0 at the end.
    QuestEmpty& row = r->questData->achivementEmpties.back();
    row.currentQuest = row.maxQuest;
    EXPECT_TRUE(r->CheckAniment());
    row.currentQuest = 0;
}

}  // namespace
