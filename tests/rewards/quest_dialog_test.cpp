/*
 * Drives the quest dialog through its on-screen buttons and checks that rows, claims, tiers and
 * payouts agree with storage. Tests usually store counters and claim flags first, open the dialog
 * on the daily or achievement tab, look up a row by quest kind, press its button, then read the
 * row, the stored values and the reward popup. A daily quest ends with a claim flag, while an
 * achievement moves up a tier, which raises its target. Where a counter is stored while the dialog
 * is open, RefreshAllCellView has to run before the rows are read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../menus/home_fixture.h"
#include "core/QuestData.h"
#include "platform/app/Clock.h"
#include "platform/app/DateTime.h"
#include "platform/core/GameObject.h"
#include "platform/loc/LocalizedLabel.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollList.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiQuery.h"
#include "rewards/IClickedButtonListerner.h"
#include "rewards/QuestCell.h"
#include "rewards/QuestManager.h"
#include "rewards/QuestView.h"
#include "rewards/ResutlsDialog.h"
#include "rewards/SpinManager.h"

namespace {

using gametest::HomeFixture;
using Quest = QuestEmpty::TYPE_QUEST;

void setCounter(Quest kind, int value) { Utils::SetDataInt(RootManager::kQuestCounterKey, value, questTypeName(kind)); }
// The default of -1 tells a deleted counter from one stored as 0, which the day-change test relies
// on.
int counter(Quest kind) { return Utils::GetDataInt(RootManager::kQuestCounterKey, -1, questTypeName(kind)); }
void setClaimed(Quest kind) { Utils::SetDataBool(questTypeName(kind), true, RootManager::kClaimedChild); }
bool isClaimed(Quest kind) { return Utils::isHashkeyData(questTypeName(kind), RootManager::kClaimedChild); }
std::string param(const plat::LocalizedLabel& label, const std::string& name) {
    // A parameter the label lacks gives "(none)", so a comparison fails with a readable text.
    for (const auto& p : label.parameters())
        if (p.name == name) return p.value;
    return "(none)";
}
// An achievement with no stored tier is at tier 1.
int tier(Quest kind) { return Utils::GetDataInt(RootManager::kQuestTierKey, 1, questTypeName(kind)); }

// The eight daily quests, as the complete-all row counts them.
const Quest kDaily[] = {Quest::QUEST_VERSUS_EASY,         Quest::QUEST_VERSUS_NORMAL,   Quest::QUEST_VERSUS_HARD,
                        Quest::QUEST_SPIN_3TIME,          Quest::QUEST_WIN_VERSUS_ONCE, Quest::QUEST_WIN_VERSUS_TWICE,
                        Quest::QUEST_JOIN_TOURAMENT_ONCE, Quest::QUEST_SPEND_SOME};

// Starts each test on the home screen and adds the helpers to open the dialog, find a row and
// press its button.
class Quests : public HomeFixture {
protected:
    void SetUp() override {
        HomeFixture::SetUp();
        bootHome();
    }
    // Opens the dialog from the home screen's quest (daily) or achievement button.
    QuestManager& open(bool daily) {
        const char* path = daily ? "HomeMenu/HomeCanvas/btn_quest" : "HomeMenu/HomeCanvas/btn_achiment";
        auto r = plat::ui::press(path);
        // The press result carries the reason for a refusal, which is printed when the button
        // could not be pressed.
        EXPECT_TRUE(r) << r.reason;
        settle(10);
        QuestManager* q = QuestManager::Instance();
        EXPECT_NE(q, nullptr);
        EXPECT_TRUE(q->gameObject().activeInHierarchy());
        return *q;
    }
    // Reduces the rows to their kinds, so that a sort order can be compared as a plain list.
    static std::vector<Quest> order(const std::vector<QuestEmpty*>& rows) {
        std::vector<Quest> out;
        for (const QuestEmpty* r : rows) out.push_back(r->idQuest);
        return out;
    }
    // The row showing that kind on the selected tab, scrolled into view (a row the list's foot
    // only shows the top of is scrolled up too).
    QuestCell* cellOf(QuestManager& q, Quest kind) {
        // The list and the row vector have to be taken from the same tab, since a position in the
        // vector is used below as the list's data index.
        plat::ui::ScrollList* list = (q.isQuest ? q.scrollerQuest : q.scrollerAchinament).get();
        const std::vector<QuestEmpty*>& rows = q.isQuest ? q.questEmpties : q.achimemtEmpties;
        for (size_t i = 0; list && i < rows.size(); ++i)
            if (rows[i]->idQuest == kind) {
                list->jumpToDataIndex(static_cast<int>(i));
                settle(2);
            }
        // The cast drops empty slots and other cell types, and cells without a record are skipped.
        // A kind that is not on the tab gives nullptr, so callers assert on the result.
        for (int i = 0; list && i < list->numberOfCells(); ++i)
            if (auto* c = dynamic_cast<QuestCell*>(list->activeCell(i));
                c && c->questEmpty && c->questEmpty->idQuest == kind)
                return c;
        return nullptr;
    }
    static std::string progress(const QuestRowParts& row) { return row.txt_valueProgress->text(); }
    static std::string label(const QuestRowParts& row) { return row.txt_claim->term(); }
    static bool pressable(const QuestRowParts& row) { return row.btn_claim->interactable(); }
    // Presses the row's button whatever its label says, so the same helper also follows a
    // GOTOQUEST row to its screen. A failed assertion leaves only this helper; the calling test
    // goes on.
    void claim(QuestCell& cell) {
        // The path is built from the names of the list, its content and the cell, so the press
        // lands on this very row.
        const std::string path =
            cell.gameObject().parent()->parent()->name() + "/Content/" + cell.gameObject().name() + "/btn_claim";
        auto r = plat::ui::press(path);
        ASSERT_TRUE(r) << path << ": " << r.reason;
        settle(4);
    }
    static ResutlsDialog& popup() { return *ResutlsDialog::Instance(); }
};

TEST_F(Quests, DailyRowsSortClaimableFirstThenUnfinishedThenClaimedAndAClaimPaysOnce) {
    // 10 of 3 is claimable, the easy quest is claimed and 40 of 100 is unfinished, which gives one
    // sample of each sort group beside the untouched quests.
    setCounter(Quest::QUEST_SPIN_3TIME, 10);  // one ten-spin
    setCounter(Quest::QUEST_VERSUS_EASY, 3);
    setClaimed(Quest::QUEST_VERSUS_EASY);
    setCounter(Quest::QUEST_SPEND_SOME, 40);
    QuestManager& q = open(true);
    EXPECT_TRUE(q.isQuest);
    EXPECT_EQ(order(q.questEmpties),
              (std::vector<Quest>{Quest::QUEST_SPIN_3TIME, Quest::QUEST_VERSUS_NORMAL, Quest::QUEST_VERSUS_HARD,
                                  Quest::QUEST_WIN_VERSUS_ONCE, Quest::QUEST_WIN_VERSUS_TWICE,
                                  Quest::QUEST_JOIN_TOURAMENT_ONCE, Quest::QUEST_SPEND_SOME, Quest::QUEST_VERSUS_EASY}))
        << "the complete-all row is not in the list";

    QuestCell* spin = cellOf(q, Quest::QUEST_SPIN_3TIME);
    ASSERT_NE(spin, nullptr);
    EXPECT_EQ(spin->gameObject().name(), "Cell 0");
    EXPECT_EQ(progress(*spin), "10/3");
    // The text shows the raw 10/3, but the bar stops at full.
    EXPECT_FLOAT_EQ(spin->progess->fillAmount(), 1.f);
    EXPECT_EQ(label(*spin), "CLAIM");
    EXPECT_TRUE(spin->iconQuest->activeSelf());
    EXPECT_EQ(spin->bg->sprite(), spin->spritebg[0]);
    QuestCell* spend = cellOf(q, Quest::QUEST_SPEND_SOME);
    ASSERT_NE(spend, nullptr);
    EXPECT_EQ(progress(*spend), "40/100");
    EXPECT_EQ(label(*spend), "GOTOQUEST");
    EXPECT_FALSE(spend->iconQuest->activeSelf());
    QuestCell* easy = cellOf(q, Quest::QUEST_VERSUS_EASY);
    ASSERT_NE(easy, nullptr);
    EXPECT_EQ(label(*easy), "DONE");
    EXPECT_FALSE(pressable(*easy));

    // The lookups above scrolled the list, and scrolling may hand a cell to another row, so the
    // cell is looked up again before it is pressed.
    spin = cellOf(q, Quest::QUEST_SPIN_3TIME);
    ASSERT_NE(spin, nullptr);
    claim(*spin);
    EXPECT_TRUE(isClaimed(Quest::QUEST_SPIN_3TIME));
    EXPECT_TRUE(popup().gameObject().activeInHierarchy());
    EXPECT_EQ(popup().coinUn, 200);
    // -1 stands for no amount in that currency; this quest pays coins only.
    EXPECT_EQ(popup().gemsUn, -1);
    EXPECT_EQ(popup().type_reward_x, ResutlsDialog::TYPE_REWARD_X::REWARD_X2);
    EXPECT_EQ(progress(*spin), "3/3") << "a claimed row reads its target";
    EXPECT_EQ(label(*spin), "DONE");
    EXPECT_FALSE(pressable(*spin));
    // A second tap that reaches the dialog before the row is drawn again pays nothing.
    popup().coinUn = -7;
    // The handler is called directly, because the button can no longer be pressed. The -7 is a
    // marker that a second payout would overwrite.
    q.OnClickedItem(spin->questEmpty);
    EXPECT_EQ(popup().coinUn, -7);
}

TEST_F(Quests, AchievementTiersMoveOnePerClaimAndTheLoginAchievementStopsAfterTwo) {
    // 45 of 30 and 7 of 7 are both claimable, and the login row comes first of the two.
    setCounter(Quest::ACHI_SPIN_30TIMES, 45);
    setCounter(Quest::ACHI_LOGIN_7DAYS, 7);
    QuestManager& q = open(false);
    EXPECT_FALSE(q.isQuest);
    EXPECT_EQ(order(q.achimemtEmpties).front(), Quest::ACHI_LOGIN_7DAYS);
    EXPECT_EQ(order(q.achimemtEmpties)[1], Quest::ACHI_SPIN_30TIMES);

    QuestCell* spin = cellOf(q, Quest::ACHI_SPIN_30TIMES);
    ASSERT_NE(spin, nullptr);
    EXPECT_EQ(progress(*spin), "45/30");
    EXPECT_EQ(label(*spin), "CLAIM");
    claim(*spin);
    // The claim moves the tier from 1 to 2 and so the target from 30 to 2 x 30 = 60; 45 is then
    // too little for another claim.
    EXPECT_EQ(tier(Quest::ACHI_SPIN_30TIMES), 2);
    EXPECT_EQ(popup().gemsUn, 10);
    EXPECT_EQ(popup().coinUn, -1);
    EXPECT_EQ(progress(*spin), "45/60");
    EXPECT_EQ(param(*spin->txt_name, "TARGETACHIEVE5"), "60");
    // An unfinished achievement keeps the CLAIM label and only its button is disabled, unlike a
    // daily row, which turns to GOTOQUEST.
    EXPECT_EQ(label(*spin), "CLAIM");
    EXPECT_FALSE(pressable(*spin)) << "the not-yet look";
    // A double tap: the handler checks the target again, so the tier moves once.
    q.OnClickedItem(spin->questEmpty);
    // A second payout would have left the tier at 3.
    EXPECT_EQ(tier(Quest::ACHI_SPIN_30TIMES), 2);
    EXPECT_EQ(counter(Quest::ACHI_SPIN_30TIMES), 45) << "the counter is never reset";
    // The refresh sorts again: login at 7/7 is still claimable and spins at 45/60 are not.
    q.RefreshAllCellView();
    EXPECT_EQ(order(q.achimemtEmpties).front(), Quest::ACHI_LOGIN_7DAYS) << "the claimable row stays first";
    popup().OnBackPressed();
    settle(4);

    // The login achievement: claimable at 7 and 14, then 14/14 for good.
    QuestCell* login = cellOf(q, Quest::ACHI_LOGIN_7DAYS);
    ASSERT_NE(login, nullptr);
    claim(*login);
    EXPECT_EQ(tier(Quest::ACHI_LOGIN_7DAYS), 2);
    EXPECT_EQ(popup().gemsUn, 20);
    EXPECT_EQ(progress(*login), "7/14");
    popup().OnBackPressed();
    settle(4);
    // Written behind the open dialog, so the row shows it only after the refresh below.
    setCounter(Quest::ACHI_LOGIN_7DAYS, 14);
    q.RefreshAllCellView();
    EXPECT_TRUE(pressable(*login));
    claim(*login);
    EXPECT_EQ(tier(Quest::ACHI_LOGIN_7DAYS), 3);
    // Tier 3 would ask for 3 x 7 = 21, but the target stays at 14 and the shown progress is held
    // to it, so 20 reads 14/14.
    setCounter(Quest::ACHI_LOGIN_7DAYS, 20);
    q.RefreshAllCellView();
    EXPECT_EQ(progress(*login), "14/14");
    EXPECT_FALSE(pressable(*login));
    // 20 is above the target of 14, so it is the used-up tiers, not the progress, that make the
    // handler refuse.
    q.OnClickedItem(login->questEmpty);
    EXPECT_EQ(tier(Quest::ACHI_LOGIN_7DAYS), 3);
}

TEST_F(Quests, TheCompleteAllRowCountsClaimedQuestsAndPaysCoinsAndGemsOnce) {
    // The loop stops one short and leaves out the last entry, QUEST_SPEND_SOME, which is claimed
    // through its row below. That entry has to stay last in kDaily. Flags alone are enough, as the
    // row counts claims and not counters.
    for (size_t i = 0; i + 1 < std::size(kDaily); ++i) setClaimed(kDaily[i]);
    setCounter(Quest::QUEST_SPEND_SOME, 100);
    QuestManager& q = open(true);
    QuestView& all = *q.itemQuestView;
    EXPECT_EQ(progress(all), "7/8");
    EXPECT_FALSE(pressable(all));
    EXPECT_EQ(all.btn_claim->gameObject().getComponent<plat::ui::Image>()->material(), "grey");
    // Calls the handler past the disabled button, so the refusal has to come from its own count of
    // claims.
    q.OnClickedItem(q.itemQuest01);
    EXPECT_FALSE(isClaimed(Quest::QUEST_COMPLETE_ALL_DAILY)) << "seven of eight pay nothing";

    QuestCell* spend = cellOf(q, Quest::QUEST_SPEND_SOME);
    ASSERT_NE(spend, nullptr);
    claim(*spend);
    // Claiming the eighth quest redraws the fixed row at once; no refresh is asked for here.
    EXPECT_EQ(progress(all), "8/8");
    EXPECT_EQ(label(all), "CLAIM");
    EXPECT_TRUE(pressable(all));
    EXPECT_EQ(all.btn_claim->gameObject().getComponent<plat::ui::Image>()->material(), "");
    // Closes the popup of the row's claim before the fixed row is pressed.
    popup().OnBackPressed();
    settle(4);
    auto r = plat::ui::press("Cont_Quest/itemQuestView/btn_claim");
    ASSERT_TRUE(r) << r.reason;
    settle(4);
    EXPECT_TRUE(isClaimed(Quest::QUEST_COMPLETE_ALL_DAILY));
    EXPECT_EQ(popup().coinUn, 1000);
    EXPECT_EQ(popup().gemsUn, 10);
    EXPECT_EQ(label(all), "DONE");
    EXPECT_FALSE(pressable(all));
    // The marker again: a second payout would replace the -7.
    popup().coinUn = -7;
    q.OnClickedItem(q.itemQuest01);
    EXPECT_EQ(popup().coinUn, -7) << "paid once";
}

TEST_F(Quests, ANewDayClearsTheDailyCountersAndFlagsButKeepsAchievementsAndTheCompleteAllFlag) {
    plat::Clock::setFixed(plat::DateTime(2026, 6, 10, 23, 50, 0));
    root().NotificationChecked();  // stamps the day
    setCounter(Quest::QUEST_VERSUS_HARD, 2);
    setClaimed(Quest::QUEST_VERSUS_HARD);
    setCounter(Quest::ACHI_VERSUS_25TIME, 30);
    setClaimed(Quest::QUEST_COMPLETE_ALL_DAILY);
    // Nearly ten minutes after the stamp and still the same date.
    plat::Clock::setFixed(plat::DateTime(2026, 6, 10, 23, 59, 59));
    root().NotificationChecked();
    EXPECT_EQ(counter(Quest::QUEST_VERSUS_HARD), 2) << "the same day keeps them";
    // Two seconds later the date differs. The reset goes by calendar date, not by 24 hours passed
    // since the stamp.
    plat::Clock::setFixed(plat::DateTime(2026, 6, 11, 0, 0, 1));
    reloadHome();  // the home screen's start runs the daily reset with the red dots
    QuestManager& q = open(true);
    // -1 is the helper's default, so the entry was deleted and not set to 0.
    EXPECT_EQ(counter(Quest::QUEST_VERSUS_HARD), -1);
    EXPECT_FALSE(isClaimed(Quest::QUEST_VERSUS_HARD));
    EXPECT_EQ(counter(Quest::ACHI_VERSUS_25TIME), 30);
    EXPECT_TRUE(isClaimed(Quest::QUEST_COMPLETE_ALL_DAILY));
    QuestCell* hard = cellOf(q, Quest::QUEST_VERSUS_HARD);
    ASSERT_NE(hard, nullptr);
    // The deleted counter is drawn as 0.
    EXPECT_EQ(progress(*hard), "0/2");
    EXPECT_EQ(label(*hard), "GOTOQUEST");
}

TEST_F(Quests, AnUnfinishedVersusQuestGoesToVersusAndBackReopensTheDailyTab) {
    QuestManager& q = open(false);
    // The dialog was opened on the achievements, so the daily tab seen below comes from this
    // press.
    auto r = plat::ui::press("QuestManager/Panel/TabQuest");
    ASSERT_TRUE(r) << r.reason;
    settle(4);
    EXPECT_TRUE(q.isQuest);
    // Starts at another level, so that HARD afterwards can only come from the quest's button.
    DataUtils::type_AI = DataUtils::TYPE_AI::EASY;
    QuestCell* hard = cellOf(q, Quest::QUEST_VERSUS_HARD);
    ASSERT_NE(hard, nullptr);
    // The quest stands at 0 of 2, so this press leaves for the versus screen and pays nothing.
    claim(*hard);
    settle(10);
    EXPECT_EQ(DataUtils::type_AI.get(), DataUtils::TYPE_AI::HARD);
    EXPECT_EQ(DataUtils::typeAI_Versus_1vs1.get(), DataUtils::TYPE_AI::HARD);
    EXPECT_FALSE(q.gameObject().activeInHierarchy());
    EXPECT_EQ(shownCanvas(), "select");
    EXPECT_EQ(top().whenBackNoDialog, 1);
    // The second press belongs to the failure message and runs only if the first one was refused.
    ASSERT_TRUE(plat::ui::press("TopMenu/Bar/btn_back")) << plat::ui::press("TopMenu/Bar/btn_back").reason;
    settle(10);
    EXPECT_TRUE(q.gameObject().activeInHierarchy());
    EXPECT_TRUE(q.isQuest) << "the daily tab";
    EXPECT_EQ(top().title, TopMenu::key_QuestAchivement);
}

TEST_F(Quests, TheSpinQuestOpensTheSpinDialogOverTheQuests) {
    QuestManager& q = open(true);
    QuestCell* spin = cellOf(q, Quest::QUEST_SPIN_3TIME);
    ASSERT_NE(spin, nullptr);
    claim(*spin);
    settle(10);
    EXPECT_TRUE(SpinManager::Instance()->gameObject().activeInHierarchy());
    // Unlike the versus quest, which hides the dialog, the spin quest leaves it open underneath.
    EXPECT_TRUE(q.gameObject().activeInHierarchy());
}

// A listener that counts what it is handed.
struct Taps : IClickedButtonListerner {
    int count = 0;
    void OnClickedItem(QuestEmpty*) override { ++count; }
};

TEST_F(Quests, ARowDrawsEveryPartOfItsRecordAndTheFixedRowHasOneHandler) {
    QuestManager& q = open(true);
    QuestCell* cell = cellOf(q, Quest::QUEST_VERSUS_NORMAL);
    ASSERT_NE(cell, nullptr);
    Taps taps;
    // An achievement at tier 2 (step 30, progress 45) with a gem and a coin item.
    QuestEmpty record;
    record.idQuest = Quest::ACHI_SPEND_100GEMS;
    record.ID_Langeage = 4;
    record.maxQuest = 30;
    record.currentQuest = 45;
    record.rewardEmpties = {{RewardEmpty::TypeReward::GEM, 5}, {RewardEmpty::TypeReward::COIN, 100}};
    // Has to be stored before setData draws the row, which then shows 2 x 30 = 60 as its target.
    Utils::SetDataInt(RootManager::kQuestTierKey, 2, questTypeName(record.idQuest));
    cell->setData(false, q.spButton, &record, &taps);
    EXPECT_EQ(progress(*cell), "45/60");
    // ID_Langeage picks both the text key and the name of its target parameter: 4 gives
    // ACHIEVEMENTINFOR4 and TARGETACHIEVE4.
    EXPECT_EQ(cell->txt_name->term(), "ACHIEVEMENTINFOR4");
    EXPECT_EQ(param(*cell->txt_name, "TARGETACHIEVE4"), "60");
    EXPECT_FALSE(pressable(*cell));
    EXPECT_EQ(cell->txt_gems->text(), "5");
    EXPECT_EQ(cell->txt_coin->text(), "100");
    EXPECT_TRUE(cell->icon_Gems->activeSelf());
    EXPECT_TRUE(cell->icon_Coin->activeSelf());
    // Three items show none.
    record.rewardEmpties.push_back({RewardEmpty::TypeReward::COIN, 1});
    // The cell keeps a pointer to the record, so the item just added is seen without another
    // setData.
    cell->RefreshCellView();
    EXPECT_FALSE(cell->icon_Gems->activeSelf());
    EXPECT_FALSE(cell->icon_Coin->activeSelf());
    // Called directly, so the tap reaches the listener although the button is disabled.
    cell->Clicked();
    EXPECT_EQ(taps.count, 1);

    QuestView& all = *q.itemQuestView;
    for (int i = 0; i < 3; ++i) all.setData(q.spButton, q.itemQuest01, false, &taps);
    // The row is not complete, so the button is enabled by hand before it is fired.
    all.btn_claim->setInteractable(true);
    all.btn_claim->onClick.emit();
    // One tap from the cell and one from this row make 2; a handler added at each of the three
    // draws would make 4.
    EXPECT_EQ(taps.count, 2) << "one handler however often the row is drawn";
    // Without a record the row hides itself.
    all.setData(q.spButton, nullptr, false, &taps);
    EXPECT_FALSE(all.gameObject().activeSelf());
}

}  // namespace
