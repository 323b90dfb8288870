// Every road that pays a reward, killed right after each of its store writes in turn: the next
// start either shows the claim untaken or pays (or offers again) exactly what it owes, never a
// recorded claim with nothing to show for it, never a reward paid twice.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../menus/home_fixture.h"
#include "core/DataUtils.h"
#include "core/RootManager.h"
#include "core/Utils.h"
#include "platform/app/Clock.h"
#include "platform/app/DateTime.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiQuery.h"
#include "rewards/DailyDatabase.h"
#include "rewards/DailyRewardDialog.h"
#include "rewards/FortuneWheelManager.h"
#include "rewards/PendingRewards.h"
#include "rewards/QuestManager.h"
#include "rewards/ResutlsDialog.h"
#include "rewards/RewardSpinToTime.h"
#include "rewards/ShopManager.h"
#include "rewards/SpinManager.h"
#include "support/KillAfterWrite.h"

namespace {

using Quest = QuestEmpty::TYPE_QUEST;

class KilledClaims : public gametest::HomeFixture {
protected:
    void SetUp() override {
        HomeFixture::SetUp();
        plat::Clock::setFixed(plat::DateTime(2026, 3, 10, 12, 0, 0));
    }
    void TearDown() override {
        plat::Clock::useSystem();
        HomeFixture::TearDown();
    }

public:
    using HomeFixture::home;
    void wallet(int coins, int gems) {
        Utils::WriteGroup group;
        DataUtils::Coin = coins;
        DataUtils::SaveCoinAll();
        DataUtils::Gem = gems;
        DataUtils::SaveGemAll();
        group.commit();
    }
    void runFrames(int n) { settle(n); }
    // Takes the reward popup's reward, as a player who wants it does.
    void take() {
        settle(5);  // a video's answer comes on a later frame
        if (ResutlsDialog* p = ResutlsDialog::Instance(); p && p->canTake()) p->NoThanks();
        settle(40);
    }
    // Closes the reward popup with its close button, as a player who does not want it does.
    void closePopup() {
        settle(5);
        if (ResutlsDialog* p = ResutlsDialog::Instance(); p && p->canTake()) p->btn_Close->onClick.emit();
        settle(40);
    }
    void press(const std::string& path) {
        auto r = plat::ui::press(path);
        ASSERT_TRUE(r) << path << ": " << r.reason;
    }
    void finishWheel() {
        settle(5);
        FortuneWheelManager* wheel = SpinManager::Instance()->fortuneWheel.get();
        for (int i = 0; i < 900 && wheel->_isStarted; ++i) driver().step();
        settle(4);
    }
    void openShop() {
        ShopManager::Instance()->Show();
        settle(30);
    }
    void openSpin() {
        press("HomeMenu/HomeCanvas/btn_spin");
        settle(30);
        SpinManager* spin = SpinManager::Instance();
        spin->fortuneWheel->random = [] { return 0; };  // sector 0: 100 coins
        spin->rewardSpin->random = [] { return 0; };    // band 0 ten times: 1,000 coins
    }
    QuestManager& openQuests(bool daily) {
        press(daily ? "HomeMenu/HomeCanvas/btn_quest" : "HomeMenu/HomeCanvas/btn_achiment");
        settle(10);
        return *QuestManager::Instance();
    }
    static QuestEmpty* row(QuestManager& q, Quest kind) {
        for (QuestEmpty* r : q.isQuest ? q.questEmpties : q.achimemtEmpties)
            if (r->idQuest == kind) return r;
        return nullptr;
    }
    static int spinsCounted() {
        return Utils::GetDataInt(RootManager::kUnlockCountKey, 0, characterStateChild(CharacterState::ThorForm3));
    }
    // The next start, as a player meets it: the home screen and every reward it offers taken.
    void nextStart() {
        restartGame();
        engine().scenes().load(GameScenes::kLoading);
        waitForHome();
        for (int i = 0; i < 6; ++i) take();
    }
};

// One road that pays: how the test process sets it up, what the player does (in the child
// that is killed), whether the claim is on disk at the next start, and what it pays once.
struct Road {
    const char* name;
    bool calendar;  // the home screen starts with the login calendar
    std::function<void(KilledClaims&)> arrange;
    std::function<void(KilledClaims&)> play;
    // Whether the claim is recorded; null for a road that records nothing (a video reward).
    std::function<bool()> recorded;
    int coins;
    int gems;
};

std::string deal(int id) { return std::string(ShopManager::kDealKey) + std::to_string(id); }

int firstDayCoins() {
    const DailyObject& day = DailyDatabase::current()->dailyObjects.at(0);
    return day.typeReward == DataUtils::TYPE_REWARD::COIN ? day.Rewward : 0;
}

std::vector<Road> roads() {
    using F = KilledClaims;
    auto noSetUp = [](F&) {};
    return {
        {"login calendar day", true, noSetUp,
         [](F& f) {
             f.home()->dailyRewardDialog->Claim();
             f.runFrames(4);
             f.take();
         },
         [] { return Utils::GetDataInt(DailyRewardDialog::DAILY_REWARD_KEY_INDEX, 0) == 1; }, firstDayCoins(), 0},
        {"shop free coins", false, [](F& f) { f.openShop(); },
         [](F& f) {
             ShopManager::Instance()->ClaimCoin();
             f.take();
         },
         [] { return Utils::isHashkey(ShopManager::kClaimCoinKey); }, ShopManager::kFreeCoins, 0},
        {"shop free gems", false, [](F& f) { f.openShop(); },
         [](F& f) {
             ShopManager::Instance()->ClaimGems();
             f.take();
         },
         [] { return Utils::isHashkey(ShopManager::kClaimGemsKey); }, 0, ShopManager::kFreeGems},
        {"shop video coins", false, [](F& f) { f.openShop(); },
         [](F& f) {
             ShopManager::Instance()->WatchVideo(false);
             f.take();
         },
         nullptr, ShopManager::kFreeCoins, 0},
        {"free tab first claim", false, [](F& f) { f.openShop(); },
         [](F& f) {
             ShopManager::Instance()->ClaimFreeTab();
             f.take();
         },
         [] { return Utils::GetDataInt(ShopManager::kTabFreeCountKey, 0) == 1; }, 350, 0},
        {"deal 1", false, [](F& f) { f.openShop(); },
         [](F& f) {
             ShopManager::Instance()->ClaimDailyDeals(1);
             f.take();
         },
         [] { return Utils::isHashkeyData(deal(1)); }, 500, 0},
        // A purchase: closed without taking, it has paid all the same.
        {"deal 3", false,
         [](F& f) {
             f.wallet(1000, 0);
             f.openShop();
         },
         [](F& f) {
             ShopManager::Instance()->ClaimDailyDeals(3);
             f.closePopup();
         },
         [] { return Utils::isHashkeyData(deal(3)); }, -1000, 10},
        {"daily quest", false,
         [](F& f) {
             Utils::SetDataInt(RootManager::kQuestCounterKey, 3, questTypeName(Quest::QUEST_SPIN_3TIME));
             f.openQuests(true);
         },
         [](F& f) {
             QuestManager* q = QuestManager::Instance();
             q->OnClickedItem(F::row(*q, Quest::QUEST_SPIN_3TIME));
             f.take();
         },
         [] { return Utils::isHashkeyData(questTypeName(Quest::QUEST_SPIN_3TIME), RootManager::kClaimedChild); }, 200,
         0},
        {"achievement", false,
         [](F& f) {
             Utils::SetDataInt(RootManager::kQuestCounterKey, 45, questTypeName(Quest::ACHI_SPIN_30TIMES));
             f.openQuests(false);
         },
         [](F& f) {
             QuestManager* q = QuestManager::Instance();
             q->OnClickedItem(F::row(*q, Quest::ACHI_SPIN_30TIMES));
             f.take();
         },
         [] { return Utils::GetDataInt(RootManager::kQuestTierKey, 1, questTypeName(Quest::ACHI_SPIN_30TIMES)) == 2; },
         0, 10},
        {"free wheel spin", false, [](F& f) { f.openSpin(); },
         [](F& f) {
             f.press("SpinManager/Panel/btn_free");
             f.finishWheel();
             f.take();
         },
         [] { return Utils::isHashkey(SpinManager::KEY_FREE_SPIN_CLAIM); }, 100, 0},
        // A paid spin: its prize is the player's even when the popup is closed.
        {"300-coin wheel spin", false,
         [](F& f) {
             f.wallet(1000, 0);
             Utils::SetInt(SpinManager::KEY_FREE_SPIN_CLAIM, 1);
             Utils::SetString(SpinManager::KEY_FREE_SPIN_START_ALL, plat::Clock::now().toIso());
             f.openSpin();
         },
         [](F& f) {
             f.press("SpinManager/Panel/btn_free");
             f.finishWheel();
             f.closePopup();
         },
         [] { return F::spinsCounted() == 1; }, -300 + 100, 0},
        {"video wheel spin", false, [](F& f) { f.openSpin(); },
         [](F& f) {
             f.press("SpinManager/Panel/btn_watchvideo");
             f.finishWheel();
             f.closePopup();
         },
         [] { return F::spinsCounted() == 1; }, 100, 0},
        {"ten-spin", false,
         [](F& f) {
             f.wallet(0, 100);
             f.openSpin();
         },
         [](F& f) {
             f.press("SpinManager/Panel/btn_spintoget");
             f.runFrames(60 * 9);
             SpinManager::Instance()->rewardSpin->ClickNothanks();
             f.runFrames(10);
         },
         [] { return F::spinsCounted() == 10; }, 1000, -50},
    };
}

// A free reward given up with the popup's close button is gone: nothing paid, nothing offered
// again. Rewards left by a killed run are offered one after the other at the next start.
TEST_F(KilledClaims, AFreeRewardClosedIsGoneAndRewardsLeftOverAreOfferedOneByOne) {
    bootHome();
    openShop();
    const int coins = Utils::GetInt("key_coin", 0);
    ShopManager::Instance()->ClaimCoin();
    closePopup();
    EXPECT_FALSE(PendingRewards::any());
    EXPECT_EQ(Utils::GetInt("key_coin", 0), coins) << "the close button pays nothing for a free claim";
    restartGame();
    engine().scenes().load(GameScenes::kLoading);
    waitForHome();
    EXPECT_FALSE(ResutlsDialog::Instance()->canTake()) << "nothing is offered again";

    // Two rewards a killed run left, one free and one owed: each gets its popup in turn.
    {
        Utils::WriteGroup group;
        ResutlsDialog::owe(ResutlsDialog::TYPE_REWARD_X::NONE, 30, -1, "test");
        ResutlsDialog::owe(ResutlsDialog::TYPE_REWARD_X::REWARD_X2, -1, 4, "test", true);
        group.commit();
    }
    const int gems = Utils::GetInt("key_gem", 0);
    restartGame();
    engine().scenes().load(GameScenes::kLoading);
    waitForHome();
    ResutlsDialog* popup = ResutlsDialog::Instance();
    ASSERT_TRUE(popup->canTake());
    EXPECT_EQ(popup->coinUn, 30);
    closePopup();  // given up
    ASSERT_TRUE(popup->canTake()) << "the next one follows";
    EXPECT_EQ(popup->gemsUn, 4);
    EXPECT_TRUE(popup->isPaid()) << "an owed reward is paid as it is shown";
    EXPECT_EQ(Utils::GetInt("key_gem", 0), gems + 4);
    closePopup();
    EXPECT_EQ(Utils::GetInt("key_coin", 0), coins);
    EXPECT_EQ(Utils::GetInt("key_gem", 0), gems + 4);
    EXPECT_FALSE(PendingRewards::any());
    EXPECT_FALSE(popup->canTake());
}

class KilledRoad : public KilledClaims, public ::testing::WithParamInterface<size_t> {};

TEST_P(KilledRoad, KilledAfterEachWriteItOwesOrPaysExactlyOnce) {
    const Road road = roads().at(GetParam());
    SCOPED_TRACE(road.name);
    bootHome(true, road.calendar);
    root().isTestAds = true;
    road.arrange(*this);
    const int coins = DataUtils::Coin.get();
    const int gems = DataUtils::Gem.get();
    const gametest::FolderSnapshot start(folder);
    bool finished = false;
    int kills = 0;
    for (int k = 1; k <= 200 && !finished; ++k) {
        SCOPED_TRACE("killed after write " + std::to_string(k));
        start.restore();
        const gametest::ChildEnd played = gametest::runKilledAfterWrite(k, [&] { road.play(*this); });
        ASSERT_TRUE(played.killed || played.finished) << played.message;
        finished = played.finished;
        kills += played.killed ? 1 : 0;
        const gametest::ChildEnd checked = gametest::runInChild([&]() -> std::string {
            nextStart();
            std::ostringstream out;
            const int gotCoins = DataUtils::Coin.get() - coins;
            const int gotGems = DataUtils::Gem.get() - gems;
            const bool paid = gotCoins == road.coins && gotGems == road.gems;
            const bool nothing = gotCoins == 0 && gotGems == 0;
            if (road.recorded) {
                const bool isRecorded = road.recorded();
                if (isRecorded && !paid)
                    out << "the claim is recorded but paid " << gotCoins << " coins, " << gotGems << " gems; ";
                if (!isRecorded && !nothing)
                    out << "the claim is untaken but paid " << gotCoins << " coins, " << gotGems << " gems; ";
            } else if (!paid && !nothing) {
                out << "paid " << gotCoins << " coins, " << gotGems << " gems; ";
            }
            if (finished && !paid) out << "the whole road paid " << gotCoins << " coins, " << gotGems << " gems; ";
            if (PendingRewards::any()) out << "a reward is still pending after it was taken; ";
            return out.str();
        });
        EXPECT_TRUE(checked.finished && checked.message.empty()) << checked.message;
    }
    EXPECT_TRUE(finished) << "the road never ran to its end";
    EXPECT_GT(kills, 1) << "the road made too few writes to be tried";
    RecordProperty("kill_points", kills);
    start.restore();
}

INSTANTIATE_TEST_SUITE_P(PayRoads, KilledRoad, ::testing::Range<size_t>(0, roads().size()),
                         [](const ::testing::TestParamInfo<size_t>& param) {
                             std::string name;
                             for (char c : std::string(roads().at(param.param).name))
                                 if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                             return name;
                         });

}  // namespace
