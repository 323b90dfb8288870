/*
 * Checks the prize wheel from its band table up to the spin dialog. Draws are scripted: a number
 * picks a band, the band picks a sector or a ten-spin slot, and that decides the angle and the
 * prize. The table tests read the file alone; the others press their way from the home screen to
 * the dialog, then step the wheel or the ten-spin panel and compare wallet, counters, stored keys
 * and the result popup. A turn must finish and its popup close before the dialog's next spin.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../core/recording_analytics.h"
#include "../menus/home_fixture.h"
#include "core/IndexInformation.h"
#include "core/MessengeDialog.h"
#include "core/QuestEmpty.h"
#include "platform/app/Clock.h"
#include "platform/loc/Localization.h"
#include "platform/loc/LocalizedLabel.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiQuery.h"
#include "rewards/FortuneWheelManager.h"
#include "rewards/PendingRewards.h"
#include "rewards/ResutlsDialog.h"
#include "rewards/RewardSpinToTime.h"
#include "rewards/SpinBands.h"
#include "rewards/SpinManager.h"

namespace {

using gametest::HomeFixture;
using CS = CharacterState;
using Kind = RewardSpinToTime::TypeReward;

// A draw source that hands out the given numbers in turn (the last one again once used up).
std::function<int()> draws(std::vector<int> values) {
    // The position sits behind a shared pointer, so copies of the returned function advance
    // together. draws({999, 0, 600}) gives 999, 0, 600, 600 and so on. At least one value is
    // needed, since size() - 1 wraps on an empty list.
    auto at = std::make_shared<size_t>(0);
    return [values, at] { return values[std::min((*at)++, values.size() - 1)]; };
}

int counter(QuestEmpty::TYPE_QUEST kind) {
    return Utils::GetDataInt(RootManager::kQuestCounterKey, 0, questTypeName(kind));
}

TEST(SpinBandsTable, TheFirstBandHoldingTheDrawWinsAndANumberOutsideEveryBandHitsNone) {
    // A band leaves out its min and includes its max. 300 therefore belongs to {-1, 300} and not
    // to {300, 400}, and the min of -1 is what lets a draw of 0 in. The gap table starts at 0, so
    // 0 hits no band there.
    const std::vector<MinMaxSpin> bands{{-1, 300}, {300, 400}, {400, 999}};
    const std::vector<MinMaxSpin> gap{{0, 300}, {300, 999}};
    struct Case {
        const std::vector<MinMaxSpin>* bands;
        int r;
        int band;
    };
    const Case cases[] = {{&bands, 0, 0},   {&bands, 300, 0}, {&bands, 301, 1}, {&bands, 400, 1},
                          {&bands, 401, 2}, {&bands, 999, 2}, {&gap, 0, -1},    {&gap, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.r);
        EXPECT_EQ(SpinBands::bandOf(*c.bands, c.r), c.band);
    }
}

TEST(SpinBandsTable, TheAuthoredFileReadsAndABrokenOneNamesItsEntryAndMember) {
    auto table = SpinBands::current();
    EXPECT_EQ(table->wheel.size(), 8u);
    EXPECT_EQ(table->tenSpin.size(), 8u);
    EXPECT_EQ(table->spinHero, CS::ThorForm3);
    const std::string path = testing::TempDir() + "spins_bad.json";
    FILE* f = std::fopen(path.c_str(), "w");
    std::string text = R"({"spinHero":"ThorForm3","prizeHeroes":[],"wheel":[)";
    // Entry 5 has min equal to max, and since min is left out such a band can hold no number. The
    // error has to name the file, the member and the entry.
    for (int i = 0; i < 8; ++i)
        text += std::string(i ? "," : "") + (i == 5 ? R"({"min":5,"max":5})" : R"({"min":0,"max":9})");
    text += R"(],"tenSpin":[]})";
    std::fputs(text.c_str(), f);
    std::fclose(f);
    try {
        SpinBands::load(path);
        FAIL() << "a broken table was read";
    } catch (const std::exception& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find("spins_bad.json"), std::string::npos) << what;
        EXPECT_NE(what.find("max"), std::string::npos) << what;
        EXPECT_NE(what.find("5"), std::string::npos) << what;
    }
}

// The wheel's sectors pay what the file says, at its angles; a sector table that does not
// say one prize per sector, at rising angles, with the hero sector last, is refused.
TEST(SpinBandsTable, TheSectorsComeFromTheFileAndABrokenSectorIsNamed) {
    const std::vector<SpinSector>& s = SpinBands::current()->sectors;
    ASSERT_EQ(s.size(), 8u);
    EXPECT_EQ(s[3].angle, 138);
    EXPECT_EQ(s[3].gems, 10);
    EXPECT_EQ(s[6].coins, 600);
    EXPECT_TRUE(s[7].hero);
    // The same valid band fills both tables, so a load that fails can be blamed on the sectors.
    std::string band = R"({"min":-1,"max":999})";
    std::string bands = "[" + band;
    for (int i = 1; i < 8; ++i) bands += "," + band;
    bands += "]";
    struct Case {
        const char* what;
        std::string sector3;  // the fourth sector; the others are sound
        const char* member;
    };
    // The sound sectors stand at i * 45, so sector 3 sits between 90 and 180. An angle of 40 falls
    // below its neighbour, while 138 fits and leaves the prize or the hero flag as the fault.
    const Case cases[] = {
        {"an angle not above the one before", R"({"angle":40,"gems":10})", "entry 3: member \"angle\""},
        {"coins and gems at once", R"({"angle":138,"gems":10,"coins":5})", "entry 3: member"},
        {"no prize", R"({"angle":138})", "entry 3: member"},
        {"a hero sector that is not the last", R"({"angle":138,"gems":10,"hero":true})", "entry 3: member \"hero\""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string sectors = "[";
        for (int i = 0; i < 8; ++i) {
            // The last sector carries the hero flag, as the table demands; entry 3 is swapped for
            // the broken one.
            std::string one =
                "{\"angle\":" + std::to_string(i * 45) + ",\"coins\":100" + (i == 7 ? ",\"hero\":true}" : "}");
            sectors += (i ? "," : "") + (i == 3 ? c.sector3 : one);
        }
        sectors += "]";
        const std::string path = testing::TempDir() + "spins_sectors.json";
        FILE* f = std::fopen(path.c_str(), "w");
        std::fputs((R"({"spinHero":"ThorForm3","prizeHeroes":[],"wheel":)" + bands + R"(,"tenSpin":)" + bands +
                    R"(,"sectors":)" + sectors + "}")
                       .c_str(),
                   f);
        std::fclose(f);
        try {
            SpinBands::load(path);
            // Unlike FAIL, this records the failure without leaving the test, so the remaining
            // cases still run.
            ADD_FAILURE() << "a broken sector was read";
        } catch (const std::exception& e) {
            EXPECT_NE(std::string(e.what()).find(c.member), std::string::npos) << e.what();
        }
    }
}

// Starts with the spin dialog open, 1000 coins and 100 gems in memory. The amounts expected in the
// tests below are worked out from these two numbers.
class Spins : public HomeFixture {
protected:
    void SetUp() override {
        HomeFixture::SetUp();
        bootHome();
        DataUtils::Coin = 1000;
        DataUtils::Gem = 100;
        ASSERT_TRUE(plat::ui::press("HomeMenu/HomeCanvas/btn_spin"))
            << plat::ui::press("HomeMenu/HomeCanvas/btn_spin").reason;
        settle(30);
        spin = SpinManager::Instance();
        ASSERT_NE(spin, nullptr);
        ASSERT_TRUE(spin->gameObject().activeInHierarchy());
        wheel = spin->fortuneWheel.get();
        panel = spin->rewardSpin.get();
        ASSERT_NE(wheel, nullptr);
        ASSERT_NE(panel, nullptr);
    }
    // The press result carries a reason, which is printed when the button is covered, disabled or
    // missing. ASSERT leaves just this helper, so the calling test goes on.
    void pressIn(const std::string& path) {
        auto r = plat::ui::press("SpinManager/" + path);
        ASSERT_TRUE(r) << path << ": " << r.reason;
    }
    // The limit of 600 steps turns a wheel that does not stop into a failed check later on instead
    // of an endless loop.
    void finishTurn() {
        for (int i = 0; i < 600 && wheel->_isStarted; ++i) driver().step();
        settle();
    }
    // Dereferences the lookup at once, so the id must be a hero the game knows.
    IndexInformation& hero(CS id) { return *root().GetIndexInformation(id); }
    // Counts under ThorForm3's own key, which matches the spin hero of the authored table; another
    // hero there would need a change here.
    int spinsOfHero() { return Utils::GetDataInt(RootManager::kUnlockCountKey, 0, characterStateChild(CS::ThorForm3)); }

    SpinManager* spin = nullptr;
    FortuneWheelManager* wheel = nullptr;
    RewardSpinToTime* panel = nullptr;
};

TEST_F(Spins, AWheelTurnEndsOnItsSectorAngleAndTheNextStartsFromThere) {
    wheel->random = draws({650});  // band 2 of the authored table ends at 650: sector 2
    ASSERT_TRUE(wheel->TurnWheel({}));
    // Sector 2 lies at 94 degrees and the wheel adds 26 full turns, 26 * 360 = 9360, so it ends at
    // -9454.
    EXPECT_FLOAT_EQ(wheel->_finalAngle, -(94.f + 9360.f));
    EXPECT_FALSE(wheel->TurnWheel({})) << "one turn at a time";
    // Half of a turn of 6.4 seconds, with a tolerance because the angle comes from an easing
    // curve.
    wheel->step(3.2f);
    EXPECT_NEAR(wheel->angle(), -(94.f + 9360.f) / 2.f, 0.5f) << "half way at half time";
    // Brings the total to 6.5 seconds, slightly past the end: the angle must stop on its target
    // and not run over. The full turns are then dropped, -9454 + 9360 = -94, and that is where the
    // next turn starts.
    wheel->step(3.3f);
    EXPECT_FLOAT_EQ(wheel->angle(), -9454.f);
    EXPECT_FLOAT_EQ(wheel->_startAngle, -94.f);
    // The popup offers the sector's 200 coins with the doubling video.
    ResutlsDialog* popup = ResutlsDialog::Instance();
    EXPECT_EQ(popup->coinUn, 200);
    EXPECT_EQ(popup->type_reward_x, ResutlsDialog::TYPE_REWARD_X::REWARD_X2);
    wheel->random = draws({700});  // sector 3
    ASSERT_TRUE(wheel->TurnWheel({}));
    // The target is worked out from zero, not from the resting angle: -(138 + 9360) = -9498,
    // whatever sector came before.
    EXPECT_FLOAT_EQ(wheel->_finalAngle, -9498.f);
    wheel->step(7.f);
    EXPECT_FLOAT_EQ(wheel->_startAngle, -138.f);
    EXPECT_EQ(popup->gemsUn, 10);
}

TEST_F(Spins, ADrawOutsideEveryBandIsSectorZero) {
    // 0 lies outside (0, 300], and in the second table 500 lies above 20; both fall back to sector
    // 0. The draw of 15 shows that a real hit in (10, 20] still gives 1.
    wheel->minMaxSpins = {{0, 300}, {300, 999}};
    wheel->random = draws({0});
    EXPECT_EQ(wheel->GetIndexRotated(), 0);
    wheel->minMaxSpins = {{-1, 10}, {10, 20}};
    wheel->random = draws({500});
    EXPECT_EQ(wheel->GetIndexRotated(), 0);
    wheel->random = draws({15});
    EXPECT_EQ(wheel->GetIndexRotated(), 1);
}

TEST_F(Spins, ThePrizeIsStoredWhenTheTurnStartsAndOfferedFirstAtTheNextStart) {
    wheel->random = draws({700});  // sector 3
    // The wheel is not stepped after this, so what is pending below was stored at the start of the
    // turn and not at its end.
    ASSERT_TRUE(wheel->TurnWheel({}));
    std::vector<PendingRewards::Reward> pending = PendingRewards::all();
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0].gem, 10);
    EXPECT_FALSE(pending[0].owed) << "a free turn's prize is given up by closing the popup";
    // The game closes mid-turn: the next start offers the prize before anything else.
    const int gems = Utils::GetInt("key_gem", 0);  // what the store holds
    // The restart cuts the turn off. Singletons are fetched again afterwards, as the fixture's
    // pointers date from before it.
    restartGame();
    engine().scenes().load(GameScenes::kLoading);
    waitForHome();
    ResutlsDialog* popup = ResutlsDialog::Instance();
    ASSERT_TRUE(popup->canTake());
    EXPECT_EQ(popup->gemsUn, 10);
    EXPECT_EQ(popup->type_reward_x, ResutlsDialog::TYPE_REWARD_X::REWARD_X2);
    // Declining the doubling still pays the plain prize of 10 gems, and the record must be gone
    // afterwards so that it is not offered again.
    popup->NoThanks();
    settle(40);
    EXPECT_EQ(DataUtils::Gem.get(), gems + 10);
    EXPECT_FALSE(PendingRewards::any()) << "given once";
    EXPECT_FALSE(ResutlsDialog::Instance()->canTake());
}

TEST_F(Spins, TheHeroSectorChecksOwnershipWhenItPays) {
    root().isRewardItem = true;
    ASSERT_GE(wheel->_lstCharacterItem.size(), 2u);
    const CS first = wheel->_lstCharacterItem[0];
    const CS second = wheel->_lstCharacterItem[1];
    ASSERT_NE(hero(first).unlockType, UnlockType::None);
    // 999 is repeated for later turns too, so both turns in this test stop on the hero sector.
    wheel->random = draws({999});  // sector 7
    wheel->ChangedAItem();
    ASSERT_TRUE(wheel->TurnWheel({}));
    // Unlocked between the start and the payout: a hero chosen at the start would now be a
    // duplicate. The payout has to look again and move on to the second one, after which the third
    // is on offer.
    root().UnlockedCharacter(first);  // owned some other way while the wheel turns
    wheel->step(7.f);
    EXPECT_EQ(hero(second).unlockType, UnlockType::None) << "the next locked prize hero is given";
    EXPECT_EQ(wheel->currentInformation, &hero(wheel->_lstCharacterItem[2]));
    // Every prize hero owned: 15 gems.
    for (CS h : wheel->_lstCharacterItem) root().UnlockedCharacter(h);
    ASSERT_TRUE(wheel->TurnWheel({}));
    wheel->step(7.f);
    EXPECT_EQ(ResutlsDialog::Instance()->gemsUn, 15);
    EXPECT_TRUE(wheel->isCheckedItem());
}

// The free, coin, video and ten roads of the spin dialog with what each counts.
TEST_F(Spins, TheFreeSpinThenTheCoinSpinAndWhatEachCounts) {
    const int spins = spinsOfHero();
    // One baseline serves two counters below, so the test relies on the quest and the achievement
    // starting from the same number.
    const int quest = counter(QuestEmpty::TYPE_QUEST::QUEST_SPIN_3TIME);
    ASSERT_FALSE(Utils::isHashkey(SpinManager::KEY_FREE_SPIN_CLAIM));
    pressIn("Panel/btn_free");
    EXPECT_EQ(DataUtils::Coin, 1000) << "the first spin is free";
    EXPECT_TRUE(Utils::isHashkey(SpinManager::KEY_FREE_SPIN_CLAIM));
    EXPECT_TRUE(wheel->_isStarted);
    EXPECT_FALSE(spin->btn_free->interactable()) << "no second spin while the wheel turns";
    EXPECT_EQ(spinsOfHero(), spins + 1);
    EXPECT_EQ(counter(QuestEmpty::TYPE_QUEST::QUEST_SPIN_3TIME), quest + 1);
    EXPECT_EQ(counter(QuestEmpty::TYPE_QUEST::ACHI_SPIN_30TIMES), quest + 1);
    finishTurn();
    // The popup of the finished turn has to go first; the button is pressed through the screen and
    // would otherwise be covered.
    ResutlsDialog::Instance()->Close();
    settle(30);
    EXPECT_TRUE(spin->btn_free->interactable());
    // Cooling down: 300 coins a spin, counted as coins spent.
    pressIn("Panel/btn_free");
    EXPECT_EQ(DataUtils::Coin, 700);
    EXPECT_EQ(counter(QuestEmpty::TYPE_QUEST::ACHI_SPEND_10000GOLD), 300);
    finishTurn();
    ResutlsDialog::Instance()->Close();
    settle(30);
    // 299 coins: the message box, nothing spent or counted.
    DataUtils::Coin = 299;
    pressIn("Panel/btn_free");
    EXPECT_EQ(DataUtils::Coin, 299);
    EXPECT_FALSE(wheel->_isStarted);
    EXPECT_EQ(spinsOfHero(), spins + 2);
    EXPECT_TRUE(MessengeDialog::Instance()->gameObject().activeInHierarchy());
}

TEST_F(Spins, TheFreeSpinComesBackAfterTwoHours) {
    plat::Clock::setFixed(plat::DateTime(2026, 5, 1, 10, 0, 0));
    // Starts the cooldown at 10:00, so it ends at exactly 12:00.
    spin->SaveTimeSpin();
    plat::Clock::setFixed(plat::DateTime(2026, 5, 1, 11, 59, 59));
    EXPECT_DOUBLE_EQ(spin->remainingFree(), 1.0);
    // Called directly instead of waiting for the dialog's own timer, so the check runs at the
    // second the clock was set to.
    spin->DealyCheckedTimer();
    EXPECT_TRUE(Utils::isHashkey(SpinManager::KEY_FREE_SPIN_CLAIM));
    EXPECT_EQ(spin->txt_free->term(), "WAITFREESPIN");
    // At zero seconds left the spin is free again: both the claim key and the start time are
    // removed and the label changes.
    plat::Clock::setFixed(plat::DateTime(2026, 5, 1, 12, 0, 0));
    spin->DealyCheckedTimer();
    EXPECT_FALSE(Utils::isHashkey(SpinManager::KEY_FREE_SPIN_CLAIM));
    EXPECT_FALSE(Utils::isHashkey(SpinManager::KEY_FREE_SPIN_START_ALL));
    EXPECT_EQ(spin->txt_free->term(), "FREE");
    // This fixture does not reset the clock in a TearDown of its own, so the test has to do it.
    plat::Clock::useSystem();
}

TEST_F(Spins, TheVideoSpinTurnsTheWheelOnceTheVideoWasWatched) {
    const int spins = spinsOfHero();
    pressIn("Panel/btn_watchvideo");
    // The video takes a number of frames, so the loop waits for the wheel to start, with a limit
    // in case it does not.
    for (int i = 0; i < 2000 && !wheel->_isStarted; ++i) driver().step();
    ASSERT_TRUE(wheel->_isStarted);
    EXPECT_EQ(spinsOfHero(), spins + 1);
    EXPECT_EQ(DataUtils::Coin, 1000);
}

TEST_F(Spins, TheTenSpinIsPaidOnceCountsTenAndCannotBeBoughtAgainWhileUp) {
    const int spins = spinsOfHero();
    // The single value repeats for the ten slots, which gives 10 * 100 = 1000 coins.
    panel->random = draws({0});  // every slot in band 0: 100 coins
    pressIn("Panel/btn_spintoget");
    EXPECT_EQ(DataUtils::Gem, 50);
    EXPECT_FALSE(wheel->_isStarted) << "the wheel does not turn";
    EXPECT_EQ(spinsOfHero(), spins + 10);
    EXPECT_EQ(counter(QuestEmpty::TYPE_QUEST::QUEST_SPIN_3TIME), 10);
    EXPECT_EQ(counter(QuestEmpty::TYPE_QUEST::ACHI_SPEND_100GEMS), 50);
    EXPECT_EQ(panel->coinReward, 1000);
    EXPECT_TRUE(panel->busy());
    // Called directly, past any button the panel may cover, so the refusal is that of the method
    // itself.
    spin->SpineToTime();
    EXPECT_EQ(DataUtils::Gem, 50) << "not bought again while its panel is up";
    // Closing mid-reveal takes the batch that was paid for.
    settle(10);
    // Ten settles leave the reveal unfinished. Closing pays the whole batch and not just the slots
    // shown so far: 1000 + 1000 = 2000 in the store.
    spin->Close();
    settle(30);
    EXPECT_FALSE(panel->busy());
    EXPECT_EQ(Utils::GetInt("key_coin", 0), 2000);
}

TEST_F(Spins, TheTenSpinBandsWithAtMostOneHeroAndTheDoubling) {
    root().isRewardItem = true;
    wheel->ChangedAItem();
    struct Case {
        const char* name;
        std::vector<int> draws;
        int coins;
        int gems;
        bool hero;
    };
    // Authored ten-spin bands: 0 (-1,300] Coin100, 2 (500,650] DIA4, 7 (980,999] ITEM.
    const Case cases[] = {
        {"all coin 100", {0}, 1000, 0, false},
        {"all gems 4", {600}, 0, 40, false},
        {"two heroes drawn: one hero, then 15 gems", {999, 999, 0}, 800, 15, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        panel->random = draws(c.draws);
        // The panel is opened without going through the dialog, so no gems are charged and the
        // rows can follow one another.
        panel->gameObject().setActive(true);
        panel->show();
        EXPECT_EQ(panel->coinReward, c.coins);
        EXPECT_EQ(panel->gemReward, c.gems);
        EXPECT_EQ(panel->state != CS::None, c.hero);
        panel->ClickNothanks();
    }
    // A number outside every band is 100 coins.
    panel->minMaxSpins = {{0, 10}};
    panel->random = draws({0});
    EXPECT_EQ(panel->GetTypeReward(), Kind::Coin100);
}

// A revealed hero slot shows the hero's first avatar and no number; a coin or gem slot its
// icon and its amount in the player's language.
TEST_F(Spins, TheTenSpinSlotsShowTheHerosAvatarAndTheirAmountsInTheLanguage) {
    root().isRewardItem = true;
    wheel->ChangedAItem();
    // Read before the spin, because the wheel's current prize hero is the one the ten-spin gives
    // and the offer may move on afterwards.
    const CS prize = wheel->GetCharacterState();
    ASSERT_NE(prize, CS::None);
    plat::Localization::setCurrentLanguage("Vietnamese");
    panel->random = draws({999, 0, 600});  // the hero, 100 coins, then 4 gems a slot
    pressIn("Panel/btn_spintoget");
    // Slots are revealed one after another; their avatars and texts are compared once the count
    // has reached kSlots.
    for (int i = 0; i < 600 && panel->revealed < RewardSpinToTime::kSlots; ++i) driver().step();
    ASSERT_EQ(panel->revealed, RewardSpinToTime::kSlots);
    struct Case {
        int slot;
        std::string sprite;
        std::string text;
    };
    const Case cases[] = {{0, hero(prize).spAvatar.front(), ""}, {1, "icon_coin", "100 xu"}, {2, "icon_gem", "4 ngọc"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        const plat::ui::Image* avatar = panel->slotAvatars[static_cast<size_t>(c.slot)].get();
        ASSERT_NE(avatar, nullptr);
        EXPECT_TRUE(avatar->gameObject().activeSelf());
        EXPECT_EQ(avatar->sprite(), c.sprite);
        EXPECT_EQ(panel->slotTexts[static_cast<size_t>(c.slot)]->text(), c.text);
    }
    plat::Localization::setCurrentLanguage("English");
    panel->ClickNothanks();
}

TEST_F(Spins, TheVideoDoublesTheBatchAndTheClaimPaysItOnce) {
    panel->random = draws({600});  // 4 gems a slot
    const int gems = DataUtils::Gem;
    pressIn("Panel/btn_spintoget");
    // The video button appears after the reveal, so the loop waits for it to become active, and
    // the null check covers a panel without one.
    for (int i = 0; i < 600 && !(panel->btn_reward && panel->btn_reward->gameObject().activeSelf()); ++i)
        driver().step();
    ASSERT_TRUE(panel->btn_reward->gameObject().activeSelf());
    pressIn("RewardSpin/Slots/btn_reward");
    for (int i = 0; i < 2000 && !panel->isRewardx2; ++i) driver().step();
    ASSERT_TRUE(panel->isRewardx2);
    EXPECT_EQ(panel->slotTexts[0]->text(), "8 gems") << "the slots show the doubled amounts";
    pressIn("RewardSpin/Slots/btn_claim");
    EXPECT_FALSE(panel->busy());
    settle(120);
    // Ten slots of 4 gems make 40, doubled 80. After the price of 50 the wallet goes from 100 to
    // 130, and a second payout would show here.
    EXPECT_EQ(Utils::GetInt("key_gem", 0), gems - 50 + 80);
}

TEST_F(Spins, TheSpinHeroIsClaimedOnceAtItsCount) {
    IndexInformation& thor = hero(CS::ThorForm3);
    const int target = static_cast<int>(thor.valueUnlock);
    // Puts the stored count one short of the target. Show is called again so that the dialog
    // starts from the new number.
    Utils::SetDataInt(RootManager::kUnlockCountKey, target - 1, characterStateChild(CS::ThorForm3));
    spin->Show();
    pressIn("Panel/btn_unlockCheracter");
    EXPECT_NE(thor.unlockType, UnlockType::None) << "one spin short";
    // This spin adds the missing one and changes the button to claim at once, while the wheel is
    // still turning.
    pressIn("Panel/btn_free");
    EXPECT_EQ(spin->txt_watchvideoCharacter->term(), "CLAIM");
    finishTurn();
    ResutlsDialog::Instance()->Close();
    settle(30);
    pressIn("Panel/btn_unlockCheracter");
    EXPECT_EQ(thor.unlockType, UnlockType::None);
    // The claim is stored under its own key besides the unlock, and the label moves on to claimed,
    // the state that ends the offer.
    EXPECT_TRUE(Utils::GetBool(SpinManager::KEY_UNLOCKED_CHARACTER_80, false));
    EXPECT_EQ(spin->txt_watchvideoCharacter->term(), "TITLECLAIMED");
}

TEST_F(Spins, TheTenSpinNeedsFiftyGemsAndShortOfThemTakesNothing) {
    struct Case {
        int gems;
        bool bought;
    };
    for (const Case c : {Case{10, false}, Case{49, false}, Case{50, true}}) {
        SCOPED_TRACE(c.gems);
        DataUtils::Gem = c.gems;
        // Saved as well as set, because the check below reads the store: 10 and 49 must stay as
        // they are and 50 must drop to 0.
        DataUtils::SaveGemAll();
        const int spins = spinsOfHero();
        pressIn("Panel/btn_spintoget");
        EXPECT_EQ(Utils::GetInt("key_gem", -1), c.bought ? 0 : c.gems) << "the saved wallet";
        EXPECT_EQ(panel->busy(), c.bought);
        EXPECT_EQ(spinsOfHero(), spins + (c.bought ? 10 : 0));
        EXPECT_EQ(MessengeDialog::Instance()->gameObject().activeInHierarchy(), !c.bought) << "NOTGEM";
        if (c.bought) panel->ClickNothanks();
        // The message box is closed before the next row, whose check needs it hidden and whose
        // press needs the button free.
        if (MessengeDialog::Instance()->gameObject().activeInHierarchy()) MessengeDialog::Instance()->OnBackPressed();
        settle(30);
    }
}

TEST_F(Spins, EachSpinLogsItsRoadBeforeTheSpinHerosCount) {
    auto analytics = std::make_shared<gametest::RecordingSink>();
    // The sink is replaced after the dialog opened, so the log begins with the first spin.
    HandleFireBase::Instance()->sink = analytics;
    const std::string count = "SPINNER_UNLOCKED__THORFORM3";
    pressIn("Panel/btn_free");  // free
    finishTurn();
    ResutlsDialog::Instance()->Close();
    settle(30);
    pressIn("Panel/btn_free");  // 300 coins
    finishTurn();
    ResutlsDialog::Instance()->Close();
    settle(30);
    pressIn("Panel/btn_spintoget");
    panel->ClickNothanks();
    std::vector<std::string> spins;
    for (const std::string& e : analytics->events)
        if (e.rfind("SPINNER_", 0) == 0 && e != "SPINNER_REWARD_CHARRACTER") spins.push_back(e);
    // The order differs by road: a single spin logs its road and then the hero's count, while the
    // ten-spin logs the count first and SPINNER_DIAMOND after it. Ten spins add a single count
    // event.
    EXPECT_EQ(spins,
              (std::vector<std::string>{"SPINNER_FREE", count, "SPINNER_COIN", count, count, "SPINNER_DIAMOND"}));
}

TEST_F(Spins, AnUnderCountPressOfTheSpinHeroButtonOnlyShowsTheCount) {
    // The count of 3 is there when the dialog is shown and deleted before the press. The button
    // then has nothing stored to work from, and any value found afterwards was written by the
    // press.
    Utils::SetDataInt(RootManager::kUnlockCountKey, 3, characterStateChild(CS::ThorForm3));
    spin->Show();
    // Installed after Show, so that events from showing the dialog cannot spoil the check for an
    // empty log.
    auto analytics = std::make_shared<gametest::RecordingSink>();
    HandleFireBase::Instance()->sink = analytics;
    Utils::DeleteKeyData(RootManager::kUnlockCountKey, characterStateChild(CS::ThorForm3));
    pressIn("Panel/btn_unlockCheracter");
    EXPECT_EQ(spin->txt_watchvideoCharacter->term(), "SPINTOGET");
    EXPECT_FALSE(Utils::isHashkeyData(RootManager::kUnlockCountKey, characterStateChild(CS::ThorForm3)))
        << "nothing stored";
    EXPECT_TRUE(analytics->events.empty()) << "nothing logged";
    EXPECT_NE(hero(CS::ThorForm3).unlockType, UnlockType::None);
}

}  // namespace
