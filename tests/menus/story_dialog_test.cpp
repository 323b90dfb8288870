// The story level dialog: what it shows, the interstitial rule, the boosts and Fight.
#include <gtest/gtest.h>

#include "fight/IngameCanvasController.h"
#include "platform/loc/Localization.h"
#include "platform/mobile/LocalAds.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiQuery.h"
#include "services/AdsManager.h"
#include "story_fixture.h"

namespace {

using gametest::StoryFixture;

class StoryDialog : public StoryFixture {
protected:
    // The path is relative to the dialog's panel. A text that is not shown yields a marker word
    // instead of an empty string, so a missing field can't pass as an empty one.
    static std::string shown(const std::string& path) {
        return plat::ui::shownText("ResultStoryDialog/Panel/" + path).value_or("<none>");
    }
    // Takes the button's number on the shown page, counted from 1, which equals the story level
    // only on the first map. A failed ASSERT_TRUE leaves just this helper; the calling test runs
    // on.
    void tap(int levelOnPage) {
        const auto pressed = plat::ui::press("StoryManager/Levels/level_" + std::to_string(levelOnPage));
        ASSERT_TRUE(pressed) << pressed.reason;
        settle();
    }
    // Waits until the fight scene's hub has set the fight up.
    Base::IngameCanvasController* fight() {
        // The wait is bounded, so a fight that never starts gives null instead of hanging; callers
        // check for it before using the hub. Both the scene name and the hub instance must be
        // there.
        for (int i = 0; i < 3000; ++i) {
            driver().step();
            if (engine().scenes().activeScene().name == GameScenes::kInGameName)
                if (Base::IngameCanvasController* hub = Base::IngameCanvasController::Instance()) return hub;
        }
        return nullptr;
    }
};

// With progress at 3, level 3 is the current one and shows the first-clear amounts, while level 1
// lies behind it and shows the "Second" amounts from its row.
TEST_F(StoryDialog, TheCurrentLevelPaysTheFirstClearAndAReplayTheSecondAmounts) {
    progress(3);
    bootHome();
    openMap();
    tap(3);
    EXPECT_EQ(shown("txt_nameEnemy"), row(3).strName);
    EXPECT_EQ(shown("txt_coin"), std::to_string(row(3).rewardGoldStory));
    EXPECT_EQ(shown("txt_gem"), std::to_string(row(3).rewardGemsStory));
    EXPECT_EQ(shown("txt_HP"), std::to_string(static_cast<int>(row(3).maxHp)));
    // Opening the dialog is enough to set the enemy and its AI type; Fight has not been pressed
    // yet.
    EXPECT_EQ(DataUtils::enemyStates.get(), std::vector<CharacterState>{row(3).nameCharacter});
    EXPECT_EQ(static_cast<int>(DataUtils::type_AI.get()), static_cast<int>(row(3).modeNPC));
    ASSERT_TRUE(plat::ui::press("ResultStoryDialog/Panel/btn_Close"));
    tap(1);
    EXPECT_EQ(shown("txt_nameEnemy"), row(1).strName);
    EXPECT_EQ(shown("txt_coin"), std::to_string(row(1).rewardGoldStorySecond));
    EXPECT_EQ(shown("txt_gem"), std::to_string(row(1).rewardGemsStorySecond));
    ASSERT_TRUE(plat::ui::press("ResultStoryDialog/Panel/btn_Close"));
    EXPECT_FALSE(dialogOpen());
}

TEST_F(StoryDialog, ALevelWithoutAStoryRowOpensNothing) {
    bootHome();
    openMap();
    // Levels count from 1 and the thirteen maps of 18 end at 234, so these values lie below the
    // first row, just past the last one and far beyond it.
    for (int level : {0, -3, 235, 400}) {
        SCOPED_TRACE(level);
        dialog().showStory(level);
        EXPECT_FALSE(dialogOpen());
    }
}

TEST_F(StoryDialog, TheInterstitialComesEveryNthLevelEveryLevelForMinusOneAndNeverForZero) {
    struct Case {
        int level, every;
        bool shown;
    };
    // For a positive interval the level must be a multiple of it, but the first multiple is left
    // out: with 3, level 3 shows nothing, while 6 and 9 do; with 5, level 10 does and 5 does not.
    const Case cases[] = {{3, 3, false}, {6, 3, true},  {7, 3, false}, {9, 3, true},  {1, -1, true},
                          {7, -1, true}, {1, 0, false}, {6, 0, false}, {5, 5, false}, {10, 5, true}};
    for (const Case& c : cases)
        EXPECT_EQ(ResultStoryDialog::ShowsInterstitial(c.level, c.every), c.shown)
            << "level " << c.level << " every " << c.every;
}

TEST_F(StoryDialog, AFailedVideoSaysSoAndKeepsTheBoostOffered) {
    progress(2);
    bootHome();
    openMap();
    root().isTestAds = false;
    auto ads = std::dynamic_pointer_cast<plat::mobile::LocalAds>(AdsManager::Instance()->ads);
    ASSERT_NE(ads, nullptr);
    // The HP boost below uses up the one loaded video, so the ATK boost after it finds none. The
    // order of the two presses matters.
    ads->script().rewardedFills = false;  // the video loaded at start is the last one
    tap(2);
    ASSERT_TRUE(plat::ui::press("ResultStoryDialog/Panel/btn_30HP"));
    driver().runFor(3.f);
    EXPECT_TRUE(DataUtils::IsFight30HPStory.get());
    ASSERT_TRUE(plat::ui::press("ResultStoryDialog/Panel/btn_30ATK"));
    driver().runFor(6.f);
    EXPECT_EQ(plat::ui::shownText("Confim/txt_infor").value_or(""), plat::Localization::translate("NOTLOADEDAD"));
    EXPECT_FALSE(DataUtils::IsFight30ATKStory.get());
    EXPECT_TRUE(dialog().btn_30ATK->interactable());
    // The entries of _lstUser follow the boosts: 0 is switched on when ATK is taken, 1 when HP is.
    // Here only HP was earned.
    EXPECT_FALSE(dialog()._lstUser[0]->activeSelf());
    EXPECT_TRUE(dialog()._lstUser[1]->activeSelf());
}

TEST_F(StoryDialog, ABoostEarnedOnceStaysAcrossLevelsAndIsUsedByOneStoryFight) {
    progress(3);
    bootHome();
    openMap();
    // With this switch on, the boost arrives within a short settle, without the longer runs the
    // video test needs.
    root().isTestAds = true;
    tap(2);
    ASSERT_TRUE(plat::ui::press("ResultStoryDialog/Panel/btn_30ATK"));
    settle(10);
    EXPECT_TRUE(DataUtils::IsFight30ATKStory.get());
    EXPECT_FALSE(dialog().btn_30ATK->interactable());
    EXPECT_TRUE(dialog()._lstUser[0]->activeSelf());
    EXPECT_TRUE(dialog().btn_30HP->interactable());
    // Closed unused, another level shows it taken.
    ASSERT_TRUE(plat::ui::press("ResultStoryDialog/Panel/btn_Close"));
    tap(3);
    EXPECT_FALSE(dialog().btn_30ATK->interactable());
    EXPECT_TRUE(dialog()._lstUser[0]->activeSelf());
    EXPECT_FALSE(dialog()._lstUser[2]->activeSelf());

    // The hero Fight puts into characterStates; None would make it pick one itself.
    DataUtils::tempCharacterStory = CharacterState::IronManForm1;
    ASSERT_TRUE(plat::ui::press("ResultStoryDialog/Panel/btn_Fight"));
    EXPECT_FALSE(top().gameObject().getComponent<plat::ui::CanvasGroup>()->interactable()) << "the bar is hidden";
    EXPECT_EQ(DataUtils::characterStates.get(), std::vector<CharacterState>{CharacterState::IronManForm1});
    EXPECT_EQ(DataUtils::enemyStates.get(), std::vector<CharacterState>{row(3).nameCharacter});
    Base::IngameCanvasController* hub = fight();
    ASSERT_NE(hub, nullptr);
    EXPECT_FALSE(hub->isFight30HP);
    // The flag is cleared by the time the hub is up, not when the dialog closes, which is why the
    // boost outlived the close and the change of level above.
    EXPECT_FALSE(DataUtils::IsFight30ATKStory.get()) << "used by this fight";

    // The next story fight goes without it.
    engine().scenes().load(GameScenes::kHomeName);
    // The home scene is built anew here, so the dialog's button and mark are set from the stored
    // flag, now false.
    waitForHome();
    openMap();
    tap(3);
    EXPECT_TRUE(dialog().btn_30ATK->interactable());
    EXPECT_FALSE(dialog()._lstUser[0]->activeSelf());
    ASSERT_TRUE(plat::ui::press("ResultStoryDialog/Panel/btn_Fight"));
    hub = fight();
    ASSERT_NE(hub, nullptr);
    EXPECT_FALSE(DataUtils::IsFight30ATKStory.get());
}

// The pick can't be known in advance, so the test checks only that one hero was chosen and that it
// is among the unlocked ones.
TEST_F(StoryDialog, WithNoStoryHeroChosenFightDrawsAnOwnedHero) {
    progress(1);
    bootHome();
    openMap();
    DataUtils::tempCharacterStory = CharacterState::None;
    tap(1);
    ASSERT_TRUE(plat::ui::press("ResultStoryDialog/Panel/btn_Fight"));
    // Must hold before front() is called, which is undefined on an empty vector.
    ASSERT_EQ(DataUtils::characterStates.get().size(), 1u);
    const CharacterState drawn = DataUtils::characterStates.get().front();
    bool owned = false;
    for (const IndexInformation* hero : root().GetIndexUnlocked()) owned = owned || hero->id == drawn;
    EXPECT_TRUE(owned) << characterStateName(drawn);
}

}  // namespace
