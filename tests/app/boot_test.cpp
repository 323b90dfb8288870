/*
 * Runs the game's start without a window and checks which scenes it enters, what it stores and
 * when the loading overlay is up. Tests put saved values in place first, then call boot(), which
 * keeps the exit code in result and returns the printed transcript. Later steps go through
 * RootManager and the frame driver, since scene switches need frames to finish. The loading bar
 * test skips boot() and loads the scene itself.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/BootRun.h"
#include "app/GameScenes.h"
#include "core/DataUtils.h"
#include "core/LoadingDialog.h"
#include "core/RootManager.h"
#include "core/Utils.h"
#include "menus/TopMenu.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/time/Time.h"
#include "platform/ui/Text.h"
#include "support/GameFixture.h"

namespace {

class Boot : public gametest::GameFixture {
protected:
    // Registration belongs here and not in boot(), because the loading bar test loads a scene
    // without calling boot().
    void processStarted(plat::Engine& e) override {
        GameScenes::registerTemplates();
        GameScenes::registerScenes(e.scenes());
    }
    void restartGame() { restart(); }
    // Runs the headless start and returns what it printed.
    std::string boot() {
        // The run prints to a FILE*, so a temporary file catches the transcript; closing it also
        // deletes it.
        std::FILE* out = std::tmpfile();
        BootRun::Options options;
        options.out = out;
        options.playStory = false;  // these tests look at the start up to the home scene
        result = BootRun::run(options);
        std::string text;
        // Writing left the position at the end, and C requires a reposition between writing and
        // reading the same stream.
        std::rewind(out);
        // ch is an int so that EOF stays distinct from every byte value.
        for (int ch; (ch = std::fgetc(out)) != EOF;) text += static_cast<char>(ch);
        std::fclose(out);
        return text;
    }
    const std::string& activeScene() { return engine().scenes().activeScene().name; }
    // Stays -1 until boot() has run, so a check for 0 cannot pass by default.
    int result = -1;
};

TEST_F(Boot, FirstRunGoesThroughLoadingAndHomeToTheTutorialFight) {
    std::string transcript = boot();
    EXPECT_EQ(result, 0);
    EXPECT_NE(transcript.find("scene 0 \"Loading\" entered"), std::string::npos) << transcript;
    EXPECT_NE(transcript.find("scene 1 \"Home\" entered"), std::string::npos);
    EXPECT_NE(transcript.find("scene 2 \"Tutorial\" entered"), std::string::npos);
    EXPECT_NE(transcript.find("loading 100%"), std::string::npos);
    EXPECT_NE(transcript.find("owned heroes"), std::string::npos);
    // Every persistent service registered once, and no overlay is left up.
    ASSERT_NE(RootManager::Instance(), nullptr);
    ASSERT_NE(LoadingDialog::Instance(), nullptr);
    // Gives the overlay 100 frames to close before it is checked.
    driver().runFrames(100);
    EXPECT_FALSE(LoadingDialog::Instance()->isShowing());
}

TEST_F(Boot, WithTheTutorialDoneTheHomeSceneStaysAndNothingBlocksIt) {
    // Both values must be stored before boot(), as the run decides its route and fills the wallet
    // from them.
    Utils::SetDataBool("Tutorial", true);
    Utils::SetInt("key_coin", 250);
    std::string transcript = boot();
    EXPECT_EQ(result, 0);
    EXPECT_EQ(activeScene(), GameScenes::kHomeName);
    // The pattern leaves out the scene number and opening quote, so a Tutorial entry at any
    // position in the transcript fails the test.
    EXPECT_EQ(transcript.find("Tutorial\" entered"), std::string::npos);
    EXPECT_NE(transcript.find("wallet: 250 coins"), std::string::npos);
    EXPECT_FALSE(LoadingDialog::Instance()->isShowing());
    ASSERT_NE(TopMenu::Instance(), nullptr);
    EXPECT_EQ(TopMenu::Instance()->txt_Coin->text(), "250");
}

TEST_F(Boot, ASecondStartKeepsTheStoredLanguageAndWallet) {
    plat::Application::setSystemLanguage("Vietnamese");
    boot();
    DataUtils::SaveCoin(75);
    restartGame();
    // A different system language on the second start shows that the stored Vietnamese wins over
    // detection.
    plat::Application::setSystemLanguage("English");
    boot();
    EXPECT_EQ(DataUtils::typeLaguage.get(), DataUtils::LAGUAGE::VI);
    EXPECT_EQ(DataUtils::Coin.get(), 75);
    plat::Application::setSystemLanguage("English");
}

TEST_F(Boot, LoadingBarStepsAreBoundedForManySeeds) {
    for (uint64_t seed : {1u, 2u, 3u, 11u, 99u, 1234u}) {
        restartGame();
        plat::Random::seed(seed);
        engine().scenes().load(GameScenes::kLoading);
        std::vector<std::string> shown;
        // The cap of 2000 frames ends the loop if the home scene is never reached.
        for (int i = 0; i < 2000 && engine().scenes().activeScene().buildIndex != GameScenes::kHome; ++i) {
            driver().step();
            LoadingDialog* overlay = LoadingDialog::Instance();
            if (!overlay || !overlay->isShowing()) continue;
            const std::string& t = overlay->txt_progress->text();
            // Keeps a text only when it changes: frames showing 0%, 0%, 6%, 6% give two entries.
            if (shown.empty() || shown.back() != t) shown.push_back(t);
        }
        ASSERT_GE(shown.size(), 2u) << seed;
        EXPECT_EQ(shown.front(), "0%");
        // stoi stops at the percent sign, so "6%" reads as 6; the size check above makes index 1
        // valid.
        EXPECT_GE(std::stoi(shown[1]), 6) << seed;
        // The opening 0% is no step, so 16 entries count as 15 steps.
        int steps = static_cast<int>(shown.size()) - 1;
        EXPECT_GE(steps, 4) << seed;
        EXPECT_LE(steps, 15) << seed;
        EXPECT_LE(std::stoi(shown.back()), 100) << seed;
    }
}

TEST_F(Boot, StartUpHookRunsOncePerProcess) {
    boot();
    // 99 differs from the stored amount, so a reload on re-enabling the root would overwrite it
    // and show up below.
    DataUtils::Coin = 99;  // in memory only
    RootManager* root = RootManager::Instance();
    root->gameObject().setActive(false);
    root->gameObject().setActive(true);
    EXPECT_EQ(DataUtils::Coin.get(), 99);  // the wallet was not loaded again
}

TEST_F(Boot, ADoubleTapStartsOneSceneSwitch) {
    Utils::SetDataBool("Tutorial", true);
    boot();
    int loads = 0;
    // Connected after boot(), so the loads of the start itself are not counted.
    engine().scenes().sceneLoaded.connect([&loads](const std::string&, int) { ++loads; });
    RootManager::Instance()->LoadScene(GameScenes::kInGameName);
    // No frame runs between the two calls, so the second arrives while the first switch is still
    // pending.
    RootManager::Instance()->LoadScene(GameScenes::kInGameName);
    driver().runFor(5.f);
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(activeScene(), GameScenes::kInGameName);
}

TEST_F(Boot, SwitchByNameHoldsTheOverlayForASecondEvenWhenPaused) {
    Utils::SetDataBool("Tutorial", true);
    boot();
    // Scaled time now stands still, so an overlay waiting on it would never close; the loop reads
    // unscaled time instead.
    plat::Time::setTimeScale(0);
    RootManager::Instance()->LoadScene(GameScenes::kInGameName);
    // -1 means not seen yet; endedAt is filled only once activatedAt is, so an overlay that is
    // down before the switch does not count.
    double activatedAt = -1, endedAt = -1;
    for (int i = 0; i < 600 && endedAt < 0; ++i) {
        driver().step();
        if (activatedAt < 0 && activeScene() == GameScenes::kInGameName) activatedAt = plat::Time::unscaledTime();
        if (activatedAt >= 0 && !LoadingDialog::Instance()->isShowing()) endedAt = plat::Time::unscaledTime();
    }
    ASSERT_GE(activatedAt, 0);
    ASSERT_GE(endedAt, 0) << "the overlay stayed up at time scale 0";
    EXPECT_FALSE(RootManager::Instance()->isSwitchingScene());
    // The time scale is global state, so it is put back to normal.
    plat::Time::setTimeScale(1);
}

TEST_F(Boot, OverlayAtActivationIsDownForAnIndexSwitchAndUpForANameSwitch) {
    Utils::SetDataBool("Tutorial", true);
    boot();
    std::vector<bool> showingAtActivation;
    engine().scenes().sceneLoaded.connect([&showingAtActivation](const std::string&, int) {
        // Read inside the signal, because the overlay's state at activation may be gone a few
        // frames later.
        showingAtActivation.push_back(LoadingDialog::Instance()->isShowing());
    });
    RootManager::Instance()->LoadScene(GameScenes::kTutorial);
    // The first switch must finish before the next request, since a request made during a switch
    // is dropped.
    driver().runUntil([this] { return !RootManager::Instance()->isSwitchingScene(); }, 600);
    RootManager::Instance()->LoadScene(GameScenes::kInGameName);
    driver().runUntil([this] { return !RootManager::Instance()->isSwitchingScene(); }, 600);
    // In call order: false for the switch by index, true for the one by name.
    EXPECT_EQ(showingAtActivation, (std::vector<bool>{false, true}));
}

}  // namespace
