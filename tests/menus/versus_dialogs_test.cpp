// The boost dialog and the locked-hero dialog of the versus select.
#include <gtest/gtest.h>

#include "core/RootManager.h"
#include "core/Utils.h"
#include "menus/TopMenu.h"
#include "platform/mobile/LocalAds.h"
#include "rewards/DialogUnlockCharacter.h"
#include "rewards/SpinManager.h"
#include "services/AdsManager.h"
#include "versus_fixture.h"

namespace {

using CS = CharacterState;
using gametest::VersusFixture;

// The helpers take the road a player takes, so both dialogs are reached through the select with
// the state that road leaves behind.
class VersusDialogs : public VersusFixture {
protected:
    // The CPU pick, with the player's hero picked.
    void toCpuPick() {
        // Before Pick a tap fills only the player's card. The press stores IronManForm1 as the
        // player's team and moves the phase to the CPU, where Fight can be pressed.
        tap(CS::IronManForm1);
        press("VersusManagerUI/btn_pick");
    }
    static bool lockedOpen() { return open(DialogManager::Instance()->unlockCharacterVersus); }
};

// --- The boost dialog

TEST_F(VersusDialogs, EachBoostPressStartsOneVideoHoweverOftenTheDialogWasShown) {
    openVersus();
    // openVersus switches test ads on, so this has to come after it. With them off the boost goes
    // through the ads service, whose shown videos the test counts.
    root().isTestAds = false;
    // The cast reaches the local ads' own counter and script. It gives null when another ads
    // service is installed, and the assert then ends the test before the pointer is used.
    auto ads = std::dynamic_pointer_cast<plat::mobile::LocalAds>(AdsManager::Instance()->ads);
    ASSERT_NE(ads, nullptr);
    driver().runFor(1.f);  // the first video loads
    toCpuPick();
    // Three rounds of showing and closing come before the press that counts. If each showing added
    // one more handler to the boost button, a single press would start several videos.
    for (int i = 0; i < 3; ++i) {
        press("VersusManagerUI/btn_Fight");
        press("DialogPowerUp/Panel/btn_Close");
        settle(30);
    }
    press("VersusManagerUI/btn_Fight");
    // The counter is read after the rounds, so the check below is on the difference: one press may
    // add exactly one.
    const int before = ads->rewardedShown();
    press("DialogPowerUp/Panel/btn_30HP");
    driver().runFor(3.f);
    EXPECT_EQ(ads->rewardedShown(), before + 1);
    EXPECT_TRUE(DataUtils::IsFight30HPVesus.get());
    EXPECT_FALSE(interactable(boosts().btn_30HP));
    // The marks in _lstUser are ordered attack, health, full power, so index 1 belongs to the +30
    // HP boost. The attack flag is checked too, to show that the reward went to the pressed boost
    // alone.
    EXPECT_TRUE(boosts()._lstUser[1]->activeSelf());
    EXPECT_FALSE(DataUtils::IsFight30ATKVesus.get());
}

TEST_F(VersusDialogs, ANotLoadedVideoSaysSoAndLeavesTheBoostOffered) {
    openVersus();
    root().isTestAds = false;
    auto ads = std::dynamic_pointer_cast<plat::mobile::LocalAds>(AdsManager::Instance()->ads);
    ASSERT_NE(ads, nullptr);
    // The order matters here: the video loaded at start still serves the health boost, and the
    // refill after it fails. That leaves nothing for the full power press, which has to end in the
    // message with its flag unset and its button still usable.
    ads->script().rewardedFills = false;  // the video loaded at start is the last one
    driver().runFor(1.f);
    toCpuPick();
    press("VersusManagerUI/btn_Fight");
    press("DialogPowerUp/Panel/btn_30HP");
    driver().runFor(3.f);
    EXPECT_TRUE(DataUtils::IsFight30HPVesus.get());
    press("DialogPowerUp/Panel/btn_fullPower");
    driver().runFor(6.f);
    EXPECT_EQ(shown("Confim/txt_infor"), term("NOTLOADEDAD"));
    EXPECT_FALSE(DataUtils::IsFightFullPowerVesus.get());
    EXPECT_TRUE(interactable(boosts().btn_fullPower));
    EXPECT_FALSE(boosts()._lstUser[2]->activeSelf());
}

TEST_F(VersusDialogs, CloseAnswersTheListenerOnceAndFightStartsTheFightWithoutIt) {
    VersusManagerUI& v = openVersus();
    toCpuPick();
    press("VersusManagerUI/btn_Fight");
    int answers = 0;
    // The sum tells both the number and the kind of answers: true adds 1 and false adds 100. A
    // total of 1 therefore means one call with true, while two such calls would give 2 and one
    // with false 100.
    boosts().SetListernerCloseUser([&answers](bool answered) { answers += answered ? 1 : 100; });
    press("DialogPowerUp/Panel/btn_30ATK");
    press("DialogPowerUp/Panel/btn_Close");
    EXPECT_EQ(answers, 1);
    settle(30);
    EXPECT_FALSE(open(DialogManager::Instance()->dialogPowerUp));

    // Shown again: the boost taken is marked used; all three can be taken for one fight.
    boosts().SetListernerCloseUser([&answers](bool) { answers += 1000; });
    // The handler is called directly in place of a button press. The dialog is set up again and
    // has to show the attack boost as used, since its flag is still set from the first showing.
    v.ClickVersus();
    settle(2);
    // The listener is set both before and after the dialog is shown, so one is in place even if
    // showing it clears the earlier one. Any call from here on would add 1000 and break the total
    // of 1.
    boosts().SetListernerCloseUser([&answers](bool) { answers += 1000; });
    EXPECT_FALSE(interactable(boosts().btn_30ATK));
    EXPECT_TRUE(boosts()._lstUser[0]->activeSelf());
    press("DialogPowerUp/Panel/btn_30HP");
    press("DialogPowerUp/Panel/btn_fullPower");
    // PlayEvent reads the level at the moment of the call, so setting it just before is enough.
    // The 1VS1 part comes from the team mode the select was opened with.
    DataUtils::type_AI = DataUtils::TYPE_AI::HARD;
    EXPECT_EQ(DialogPowerUp::PlayEvent(), "VERSUS_HARD_1VS1_PLAY");
    press("DialogPowerUp/Panel/btn_Fight");
    EXPECT_EQ(answers, 1) << "Fight does not answer the listener";
    EXPECT_FALSE(TopMenu::Instance()->gameObject().getComponent<plat::ui::CanvasGroup>()->interactable());
    // The scene change takes a number of frames, so the loop steps until the fight scene is
    // active. The limit of 3000 steps turns a fight that never starts into a failed assert instead
    // of an endless loop.
    for (int i = 0; i < 3000 && engine().scenes().activeScene().name != GameScenes::kInGameName; ++i) driver().step();
    settle(5);
    ASSERT_EQ(engine().scenes().activeScene().name, GameScenes::kInGameName);
    EXPECT_FALSE(DataUtils::IsFight30ATKVesus.get() || DataUtils::IsFight30HPVesus.get() ||
                 DataUtils::IsFightFullPowerVesus.get())
        << "the fight took all three";
}

TEST_F(VersusDialogs, ThePlayEventFollowsTheHeroesPerSideSetting) {
    struct Case {
        DataUtils::TYPE_AI level;
        DataUtils::TYPE_CHARACTER_MODE team;
        const char* event;
    };
    // The event name joins level and team mode, as in NORMAL with MUTILVSMUTIL giving
    // VERSUS_NORMAL_3VS3_PLAY. The home scene is not opened, because PlayEvent is static and works
    // from the two settings alone.
    const Case cases[] = {
        {DataUtils::TYPE_AI::EASY, DataUtils::TYPE_CHARACTER_MODE::ONEVSONE, "VERSUS_EASY_1VS1_PLAY"},
        {DataUtils::TYPE_AI::EXTTREME, DataUtils::TYPE_CHARACTER_MODE::ONEVSONE, "VERSUS_EXTTREME_1VS1_PLAY"},
        {DataUtils::TYPE_AI::NORMAL, DataUtils::TYPE_CHARACTER_MODE::MUTILVSMUTIL, "VERSUS_NORMAL_3VS3_PLAY"},
    };
    for (const Case& c : cases) {
        DataUtils::type_AI = c.level;
        DataUtils::type_character_mode = c.team;
        EXPECT_EQ(DialogPowerUp::PlayEvent(), c.event);
    }
}

// --- The locked-hero dialog

TEST_F(VersusDialogs, TheLockedHeroDialogShowsTheOneRoadOfEachHeroAndNoButtonWithoutOne) {
    openVersus();
    struct Case {
        CS hero;
        const char* button;  // the one unlock button shown, or null
        const char* message;
    };
    // A coin hero comes right before each hero without a road: its button must not stay.
    const Case cases[] = {
        {CS::IronManForm2, "btn_coin", "UNLOCKTYPECOIN"},
        {CS::ThanosForm1, nullptr, "UNLOCKTYPEPACK"},
        {CS::ThorForm2, "btn_gems", "UNLOCKTYPEGEM"},
        {CS::BlackWidowForm2, nullptr, "UNLOCKTYPESOON"},
        {CS::HulkForm1, "btn_watchVideo", "UNLOCKTYPEADS"},
        {CS::HawkEyeForm1, nullptr, "UNLOCKTYPEGIFT"},
        {CS::ThorForm3, "btn_spinUnlocked", "UNLOCKTYPESPIN"},
        {CS::HulkForm3, "btn_UnlockReward", "UNLOCKTYPEDAILY"},
        {CS::DeadpoolForm2, "btn_trail", "TRIAL"},
    };
    // These are all the unlock buttons named in the table. Each is checked for every hero, so a
    // button left over from the hero before is noticed.
    const char* buttons[] = {"btn_coin",         "btn_gems",         "btn_watchVideo",
                             "btn_spinUnlocked", "btn_UnlockReward", "btn_trail"};
    for (const Case& c : cases) {
        SCOPED_TRACE(characterStateName(c.hero));
        tap(c.hero);
        ASSERT_TRUE(lockedOpen());
        // For a hero with a null button the expected value is false for all six names. The null
        // test has to come first, because a std::string must not be built from a null pointer.
        for (const char* b : buttons)
            EXPECT_EQ(plat::ui::isShown(std::string("UnlockCharacterVersus/Panel/") + b),
                      c.button && std::string(c.button) == b)
                << b;
        EXPECT_EQ(shown("UnlockCharacterVersus/Panel/txt_mess"), term(c.message));
        EXPECT_EQ(shown("UnlockCharacterVersus/Panel/inforCharacter/txt_name"), heroName(c.hero));
        // The dialog is closed before the next hero is tapped, so the open check in the next round
        // proves a new opening.
        press("UnlockCharacterVersus/Panel/btn_nothanks");
        EXPECT_FALSE(lockedOpen());
    }
    tap(CS::IronManForm2);
    EXPECT_EQ(shown("UnlockCharacterVersus/Panel/btn_coin"), "7000");
    press("UnlockCharacterVersus/Panel/btn_nothanks");
    tap(CS::HulkForm1);
    EXPECT_EQ(shown("UnlockCharacterVersus/Panel/btn_watchVideo"), "Watch 0/3");
    press("UnlockCharacterVersus/Panel/btn_nothanks");
    tap(CS::ThorForm3);
    EXPECT_EQ(shown("UnlockCharacterVersus/Panel/btn_spinUnlocked"), "<color=green>0</color> /60");
}

TEST_F(VersusDialogs, NoThanksPutsTheCursorAndTheCardBackOnTheHeroShownBefore) {
    openVersus();
    toCpuPick();
    tap(CS::SpidermanForm1);
    tap(CS::ThorForm2);
    // The tap on a locked hero moves the cursor at once, although the CPU's team still holds
    // SpidermanForm1. No thanks has to undo that move.
    EXPECT_EQ(DataUtils::currentVersus.get(), CS::ThorForm2);
    press("UnlockCharacterVersus/Panel/btn_nothanks");
    EXPECT_EQ(DataUtils::currentVersus.get(), CS::SpidermanForm1);
    EXPECT_EQ(card(true), heroName(CS::SpidermanForm1));
    EXPECT_EQ(DataUtils::enemyStates.get(), std::vector<CS>{CS::SpidermanForm1});
}

TEST_F(VersusDialogs, ACoinUnlockFromTheCpuSideMakesTheHeroTheCpusAtOnce) {
    openVersus();
    toCpuPick();
    // One coin short: nothing is spent and the hero stays locked.
    DataUtils::Coin = 6999;
    tap(CS::IronManForm2);
    press("UnlockCharacterVersus/Panel/btn_coin");
    EXPECT_FALSE(lockedOpen());
    EXPECT_EQ(shown("Confim/txt_infor"), term("NOTENOUGHCOIN"));
    EXPECT_EQ(DataUtils::Coin.get(), 6999);
    EXPECT_NE(root().GetIndexInformation(CS::IronManForm2)->unlockType, UnlockType::None);
    // The CPU's team holds None from the moment the player's pick was stored. A refused purchase
    // must leave that random entry in place.
    EXPECT_EQ(DataUtils::enemyStates.get(), std::vector<CS>{CS::None});
    // The message is confirmed first, and only then is the top bar read, since the check is about
    // what the bar shows after the message has gone.
    press("Confim/btn_confirm");
    settle(2);
    EXPECT_EQ(TopMenu::Instance()->title, TopMenu::key_VERSUS) << "the bar keeps the versus title and back";
    EXPECT_TRUE(TopMenu::Instance()->btn_back->gameObject().activeInHierarchy());

    // The price exactly: the wallet is emptied, the unlock stored and the hero the CPU's.
    DataUtils::Coin = 7000;
    tap(CS::IronManForm2);
    press("UnlockCharacterVersus/Panel/btn_coin");
    EXPECT_FALSE(lockedOpen());
    EXPECT_EQ(DataUtils::Coin.get(), 0);
    EXPECT_EQ(root().GetIndexInformation(CS::IronManForm2)->unlockType, UnlockType::None);
    // The unlock is looked up in the saved data under the hero's own child key as well as in the
    // live record, so it is known to be stored and not just shown.
    EXPECT_TRUE(Utils::GetDataBool(RootManager::kUnlockedKey, false, characterStateChild(CS::IronManForm2)));
    EXPECT_EQ(DataUtils::enemyStates.get(), std::vector<CS>{CS::IronManForm2});
    EXPECT_EQ(card(true), heroName(CS::IronManForm2));
    EXPECT_TRUE(DialogManager::Instance()->unlockCharacter->gameObject().activeInHierarchy()) << "the celebration";
    // The purchase was made in the CPU phase, so the player's team must still be the hero picked
    // earlier.
    EXPECT_EQ(DataUtils::characterStates.get(), std::vector<CS>{CS::IronManForm1});
}

TEST_F(VersusDialogs, AGemUnlockFromThePlayerSideOnlyShowsTheHeroUntilPick) {
    openVersus();
    DataUtils::Gem = 500;
    tap(CS::ThorForm2);
    press("UnlockCharacterVersus/Panel/btn_gems");
    // The hero costs 120 gems: 500 - 120 = 380.
    EXPECT_EQ(DataUtils::Gem.get(), 380);
    EXPECT_EQ(card(false), heroName(CS::ThorForm2));
    // In the player phase an unlock acts like a tap: the hero is on the card, but the team stays
    // empty until Pick is pressed.
    EXPECT_TRUE(DataUtils::characterStates->empty());
    DialogManager::Instance()->unlockCharacter->gameObject().setActive(false);
    press("VersusManagerUI/btn_pick");
    EXPECT_EQ(DataUtils::characterStates.get(), std::vector<CS>{CS::ThorForm2});
}

TEST_F(VersusDialogs, AVideoHeroUnlocksOnItsLastVideoAndTheCountSurvivesARestart) {
    openVersus();
    // A watched video closes the dialog, so the hero is tapped again for each one. Two of the
    // three needed are watched here, which leaves the hero locked with a count of 2.
    for (int i = 0; i < 2; ++i) {
        tap(CS::HulkForm1);
        press("UnlockCharacterVersus/Panel/btn_watchVideo");
        EXPECT_FALSE(lockedOpen());
    }
    EXPECT_EQ(Utils::GetDataInt(RootManager::kUnlockCountKey, 0, characterStateChild(CS::HulkForm1)), 2);
    // After the restart the select is opened anew, so the 2 in the button text has to come from
    // the saved count.
    restartGame();
    openVersus();
    tap(CS::HulkForm1);
    EXPECT_EQ(shown("UnlockCharacterVersus/Panel/btn_watchVideo"), "Watch 2/3");
    // This is the third video, 2 + 1 = 3, which reaches the needed number and clears the hero's
    // unlock type.
    press("UnlockCharacterVersus/Panel/btn_watchVideo");
    EXPECT_EQ(root().GetIndexInformation(CS::HulkForm1)->unlockType, UnlockType::None);
    EXPECT_TRUE(plat::ui::isShown("UnlockCharacterVersus/Panel/btn_unlocked") || !lockedOpen());
    EXPECT_EQ(card(false), heroName(CS::HulkForm1));
    EXPECT_GE(indexOf(CS::HulkForm1), 0);
    EXPECT_TRUE(VersusManagerUI::Available(*panel().listHeros[static_cast<size_t>(indexOf(CS::HulkForm1))]));
}

TEST_F(VersusDialogs, TheSpinButtonOpensTheSpinDialogWithTheVersusBackStep) {
    openVersus();
    tap(CS::ThorForm3);
    press("UnlockCharacterVersus/Panel/btn_spinUnlocked");
    EXPECT_FALSE(lockedOpen());
    ASSERT_NE(SpinManager::Instance(), nullptr);
    EXPECT_TRUE(SpinManager::Instance()->gameObject().activeInHierarchy());
    // The back step is set together with opening the spin dialog, so that the top bar knows the
    // player came from the versus select.
    EXPECT_EQ(TopMenu::Instance()->idBackWhenHerosPush, TopMenu::INDE_HERO_HEROS_VESUS);
}

}  // namespace
