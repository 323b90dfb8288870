// The win and lose panels over a lone game root and a bare fight hub: stars, amounts, the
// payout once per opening, the video offers, the interstitial rule and the rate prompt.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "../core/game_state_fixture.h"
#include "core/DataUtils.h"
#include "core/InformationDictionary.h"
#include "core/ModeData.h"
#include "core/Utils.h"
#include "fight/IngameCanvasController.h"
#include "fight/PanelLoseGameController.h"
#include "fight/PanelWinGameController.h"
#include "platform/app/Application.h"
#include "platform/core/Resources.h"
#include "platform/mobile/LocalAds.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/AdsManager.h"

namespace {

using Base::IngameCanvasController;
using Base::PanelLoseGameController;
using Base::PanelWinGameController;
using Mode = DataUtils::TYPE_MODE;
using Team = DataUtils::TYPE_CHARACTER_MODE;

// Builds the surroundings in the order they depend on each other: reward data, game root, ad
// service, fight hub and, last, the two panels. Both panels are built inactive, because opening
// one is what the tests examine.
class Panels : public gametest::GameState {
protected:
    void SetUp() override {
        GameState::SetUp();
        Utils::SetDataBool("Tutorial", true);
        // A versus win is worth 100 coins and 3 gems in each of the four columns, so the chosen
        // difficulty does not change the expected amounts.
        modes.modeEmpties.push_back({1,
                                     "versus",
                                     "",
                                     {{RewardEmpty::TypeReward::COIN, 0, {100, 100, 100, 100}, 0},
                                      {RewardEmpty::TypeReward::GEM, 0, {3, 3, 3, 3}, 0}}});
        r = &startRoot();
        r->modeData = &modes;
        plat::Resources::remove(Information::InformationDictionary::kTemplatePath);
        plat::GameObject* adsObject = plat::GameObject::create("AdsManager");
        adsObject->addComponent<AdsManager>();
        // The cast gives null when the service holds another kind of ads. Tests that need the
        // script assert on this pointer first, and the frame count below allows for null.
        ads = std::dynamic_pointer_cast<plat::mobile::LocalAds>(AdsManager::Instance()->ads);

        plat::GameObject* fight = plat::GameObject::create("Fight");
        // Kept inactive until the hit-point bar is attached, so that the hub finds it when it
        // wakes.
        fight->setActive(false);
        hub = &fight->addComponent<IngameCanvasController>();
        hpBar = &plat::GameObject::createUI("player_hp")->addComponent<plat::ui::Image>();
        hub->playerHp = hpBar;
        fight->setActive(true);
        // Lets the scripted loading time pass, plus one frame, so that ads can be ready before the
        // first panel opens.
        driver().runFrames(ads ? ads->script().loadFrames + 1 : 1);

        plat::GameObject* winObject = plat::GameObject::createUI("PanelWin");
        winObject->setActive(false);
        win = &PanelWinGameController::Build(*winObject);
        plat::GameObject* loseObject = plat::GameObject::createUI("PanelLose");
        loseObject->setActive(false);
        lose = &PanelLoseGameController::Build(*loseObject);
    }
    void TearDown() override {
        // Reachability belongs to the whole application. Without this, the test that goes offline
        // would leave the tests after it offline too.
        plat::Application::setInternetReachability(plat::NetworkReachability::ViaLocalArea);
        GameState::TearDown();
    }

    // The mode is held both in DataUtils and in the hub, and the two are set together so that they
    // cannot disagree. The hp argument is the filled fraction of the bar, from 0 to 1.
    void story(int level, float secondsLeft, float hp) {
        DataUtils::type_mode = Mode::STORY;
        DataUtils::indexLevelStory = level;
        hub->typeMode = Mode::STORY;
        hub->timer = secondsLeft;
        hpBar->setFillAmount(hp);
    }
    void versus(Team team) {
        DataUtils::type_mode = Mode::VERSUS;
        DataUtils::type_character_mode = team;
        DataUtils::type_AI = DataUtils::TYPE_AI::NORMAL;
        hub->typeMode = Mode::VERSUS;
        hub->typeCharacterMode = team;
        hub->difficultLevel = DataUtils::TYPE_AI::NORMAL;
    }
    void openWin() { win->gameObject().setActive(true); }
    void closeWin() { win->gameObject().setActive(false); }
    // An empty reference counts as not shown, so an EXPECT_FALSE on it also passes for a part the
    // panel never made.
    static bool shown(const plat::Ref<plat::GameObject>& g) { return g && g->activeSelf(); }
    // Gives -1 for a level without a record, which keeps that apart from any real number of stars.
    static int storedStars(int level) {
        return Utils::GetDataInt(RootManager::kLevelStarKey, -1, std::to_string(level));
    }
    // A fallen player member the lose panel can revive.
    void fallen(int count) {
        for (int i = 0; i < count; ++i) {
            plat::GameObject* member = plat::GameObject::create("member");
            member->setActive(false);
            hub->deadPlayers.emplace_back(member);
            hub->saveMpPlayers.push_back(100.f * static_cast<float>(i + 1));
            hub->playerSprites.push_back("avatar_" + std::to_string(i));
        }
    }

    ModeData modes;
    RootManager* r = nullptr;
    std::shared_ptr<plat::mobile::LocalAds> ads;
    IngameCanvasController* hub = nullptr;
    plat::ui::Image* hpBar = nullptr;
    PanelWinGameController* win = nullptr;
    PanelLoseGameController* lose = nullptr;
};

// The win itself gives one star, and time left gives another: 30 s is enough, 29.4 s is not. The
// third depends on the bar in a single fight but on members alive in a team fight, where two alive
// earn it with the bar at 0.1 and one alive misses it at 0.9.
TEST_F(Panels, StoryStarsFollowTimeLeftHitPointsAndMembersAlive) {
    struct Case {
        float secondsLeft;
        float hp;
        int membersAlive;  // 0: one against one
        int stars;
        bool timeSlot, hpSlot;
    };
    const Case cases[] = {
        {45.f, 0.25f, 0, 2, true, false}, {30.f, 0.9f, 0, 3, true, true},   {29.4f, 0.9f, 0, 2, false, true},
        {10.f, 0.1f, 2, 2, false, true},  {10.f, 0.9f, 1, 1, false, false},
    };
    // Each case plays a level of its own, so the stored stars can only come from the win just
    // opened.
    int level = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "seconds " << c.secondsLeft << " hp " << c.hp << " alive "
                                        << c.membersAlive);
        story(level, c.secondsLeft, c.hp);
        hub->typeCharacterMode = c.membersAlive ? Team::MUTILVSMUTIL : Team::ONEVSONE;
        hub->players.clear();
        for (int i = 0; i < c.membersAlive; ++i) hub->players.emplace_back(plat::GameObject::create("alive"));
        const int coinsBefore = DataUtils::Coin.get();
        const int expectedCoin = r->storyData->GetCoin();
        openWin();
        EXPECT_EQ(win->totalStar, c.stars);
        EXPECT_TRUE(shown(win->stars2[0]));
        EXPECT_EQ(shown(win->stars2[1]), c.timeSlot);
        EXPECT_EQ(shown(win->stars2[2]), c.hpSlot);
        // The two rows fill differently. With the hit-point star but no time star, stars2 lights
        // slots 0 and 2, one for each reason, while stars simply counts from the left and lights 0
        // and 1.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(shown(win->stars[static_cast<size_t>(i)]), i < c.stars);
        // Paid on opening (with no audio service here), once: the paid view is up.
        EXPECT_EQ(storedStars(level), c.stars);
        EXPECT_EQ(DataUtils::Coin.get(), coinsBefore + expectedCoin);
        EXPECT_TRUE(shown(win->after));
        EXPECT_FALSE(shown(win->before));
        // The story reward was paid on opening. Neither the button nor a second SetWin may pay it
        // again.
        win->NoThanks();
        win->SetWin(true);
        EXPECT_EQ(DataUtils::Coin.get(), coinsBefore + expectedCoin);
        EXPECT_FALSE(shown(win->star));
        driver().runFrames(70);
        EXPECT_TRUE(shown(win->star));
        closeWin();
        ++level;
    }
}

// The team factor of one and a half turns 100 into 150 and 3 into 4.5, which is cut to 4. Tripling
// starts from the cut amount, so the gems end at 12, not at the 13 that 13.5 would give.
TEST_F(Panels, VersusTeamWinShowsOneAndAHalfAndTripleAfterTheVideo) {
    versus(Team::MUTILVSMUTIL);
    r->isTestAds = true;  // the video answers at once
    openWin();
    EXPECT_EQ(win->goldText->text(), "150");
    EXPECT_EQ(win->gemText->text(), "4");
    EXPECT_TRUE(shown(win->gemGroup));
    EXPECT_TRUE(shown(win->buttonClaim));
    EXPECT_FALSE(shown(win->buttonNext));
    EXPECT_FALSE(shown(win->listStory[0]));
    EXPECT_EQ(DataUtils::Coin.get(), 0);  // a versus win waits for the player's choice
    win->Watch();
    EXPECT_EQ(win->goldText->text(), "450");
    EXPECT_EQ(win->gemText->text(), "12");
    EXPECT_EQ(DataUtils::Coin.get(), 450);
    EXPECT_EQ(DataUtils::Gem.get(), 12);
    // Once the win is claimed, neither button may add to it.
    win->Watch();
    win->NoThanks();
    EXPECT_EQ(DataUtils::Coin.get(), 450);
}

// Here the video takes its scripted time, so No-thanks comes while the answer is still pending. It
// pays the plain 100, and the later answer must leave both the balance and the text alone.
TEST_F(Panels, AVideoAnswerAfterNoThanksPaysNothingMore) {
    ASSERT_TRUE(ads);
    versus(Team::ONEVSONE);
    openWin();
    win->Watch();
    win->NoThanks();
    EXPECT_EQ(DataUtils::Coin.get(), 100);
    driver().runFrames(ads->script().watchFrames + 20);
    // Makes sure that the video really ran; without it the unchanged balance would prove nothing.
    EXPECT_EQ(ads->rewardedShown(), 1);
    EXPECT_EQ(DataUtils::Coin.get(), 100);
    EXPECT_EQ(win->goldText->text(), "100");
}

// Covers two gaps: a reward row that is absent and one whose amounts are -1. The marker must not
// reach the text as a negative number.
TEST_F(Panels, AMissingVersusAmountShowsZero) {
    versus(Team::ONEVSONE);
    modes.modeEmpties[0].dataReward.pop_back();  // no gem row: -1
    modes.modeEmpties[0].dataReward[0].detalReward = {-1, -1, -1, -1};
    openWin();
    EXPECT_EQ(win->goldText->text(), "0");
    EXPECT_FALSE(shown(win->gemGroup));
}

// An interstitial needs the switch on and a story win. With an interval of 3 it comes at levels 6,
// 9 and 12 but not at 3, the first multiple. An interval of 0 turns it off, and -1 shows it at
// every level, even the first.
TEST_F(Panels, WinInterstitialRule) {
    struct Case {
        bool enabled;
        bool story;
        int level, every;
        bool shows;
    };
    const Case cases[] = {
        {true, true, 6, 3, true},  {true, true, 9, 3, true},   {true, true, 12, 3, true},  {true, true, 3, 3, false},
        {true, true, 7, 3, false}, {false, true, 6, 3, false}, {true, false, 6, 3, false}, {true, true, 6, 0, false},
        {true, true, 1, -1, true}, {true, true, 7, -1, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PanelWinGameController::ShowsWinInterstitial(c.enabled, c.story, c.level, c.every), c.shows)
            << "level " << c.level << " every " << c.every;

    // On the panel: after the 1.5 s countdown, with the No-thanks button.
    ASSERT_TRUE(ads);
    // These settings repeat the first row of the table, level 6 with an interval of 3, this time
    // through the open panel.
    DataUtils::UNLOCKADS_WIN_STORY = true;
    DataUtils::UNLOCKADS_STORY = 3;
    story(6, 50.f, 1.f);
    openWin();
    // The countdown ends between the checks at 60 and 100 frames. The button appears first, and
    // the ad is counted a few frames later.
    driver().runFrames(60);
    EXPECT_FALSE(shown(win->noThanks));
    EXPECT_EQ(ads->interstitialShown(), 0);
    driver().runFrames(40);
    EXPECT_TRUE(shown(win->noThanks));
    driver().runFrames(5);
    EXPECT_EQ(ads->interstitialShown(), 1);
}

// The count has to outlive each closing of the panel, as every round opens it anew and claims
// once.
TEST_F(Panels, RatePromptEveryFifthNoThanksUntilAnswered) {
    versus(Team::ONEVSONE);
    int prompts = 0;
    win->rateRequested.connect([&] { ++prompts; });
    std::vector<int> promptedAt;
    for (int claim = 1; claim <= 10; ++claim) {
        openWin();
        const int before = prompts;
        win->NoThanks();
        if (prompts > before) promptedAt.push_back(claim);
        closeWin();
    }
    EXPECT_EQ(promptedAt, (std::vector<int>{5, 10}));
    Utils::SetDataBool(PanelWinGameController::kRateKey, true);
    // Ten more claims would bring two more prompts, so an unchanged total shows that the stored
    // answer silences them.
    for (int claim = 0; claim < 10; ++claim) {
        openWin();
        win->NoThanks();
        closeWin();
    }
    EXPECT_EQ(prompts, 2);
}

// Two separate causes lead straight to the defeat view: the hub's flag for a video already
// watched, and no ad service at all.
TEST_F(Panels, LoseAfterTimeOutOrWithoutVideoShowsTheDefeat) {
    hub->IsWatchedVideo(true);
    lose->gameObject().setActive(true);
    EXPECT_FALSE(shown(lose->before));
    EXPECT_TRUE(shown(lose->after));
    lose->gameObject().setActive(false);

    // Put back to false so that the flag cannot be what brings up the defeat the second time.
    hub->IsWatchedVideo(false);
    plat::destroy(&AdsManager::Instance()->gameObject());
    driver().step();
    ASSERT_EQ(AdsManager::Instance(), nullptr);
    lose->gameObject().setActive(true);
    EXPECT_FALSE(shown(lose->before));
    EXPECT_TRUE(shown(lose->after));
}

// The offer is still open at 120 frames and gone at 190, with the three seconds running out in
// between.
TEST_F(Panels, LoseOfferCountsDownThreeSecondsThenTheDefeat) {
    fallen(1);
    lose->gameObject().setActive(true);
    ASSERT_TRUE(shown(lose->before));
    EXPECT_EQ(lose->text->text(), "3");
    driver().runFrames(120);
    EXPECT_TRUE(shown(lose->before));
    driver().runFrames(70);
    EXPECT_FALSE(shown(lose->before));
    EXPECT_TRUE(shown(lose->after));
    EXPECT_EQ(lose->text->text(), "0");
}

// In a single fight there is nobody to choose, so a positive answer revives the fallen member at
// once and closes the panel.
TEST_F(Panels, LoseVideoTrueRevivesOneAgainstOne) {
    fallen(1);
    r->isTestAds = true;
    lose->gameObject().setActive(true);
    lose->Watch();
    EXPECT_TRUE(hub->IsRevival());
    EXPECT_EQ(hub->players.size(), 1u);
    EXPECT_FALSE(lose->gameObject().activeSelf());
    EXPECT_FALSE(shown(lose->before));
}

// A failed video must not cost the player the offer.
TEST_F(Panels, LoseVideoFalseKeepsTheOfferWithTheRingEmpty) {
    ASSERT_TRUE(ads);
    fallen(1);
    lose->gameObject().setActive(true);
    ASSERT_TRUE(shown(lose->before));
    // The loaded video is used up elsewhere and no other loads: the wait answers false.
    ads->script().rewardedFills = false;
    AdsManager::Instance()->WatchVideoAds([](bool) {});
    driver().runFrames(ads->script().watchFrames + 5);
    // Checked again because the countdown kept running while the other video played; the offer
    // must still be open for Watch() to mean anything.
    ASSERT_TRUE(shown(lose->before));
    lose->Watch();
    // Watch() stops the countdown and empties the ring. If it kept running, the 400 frames below
    // would end in the defeat view.
    EXPECT_EQ(lose->fill->fillAmount(), 0.f);
    driver().runFrames(400);  // past the 3 s countdown and the 5 s wait
    EXPECT_TRUE(shown(lose->before));
    EXPECT_FALSE(hub->IsRevival());
}

// Offline, the request gets no answer at all, neither true nor false. The offer stays open as long
// as it takes, and only No-thanks leads on to the defeat.
TEST_F(Panels, LoseVideoNeverAnsweringKeepsTheOfferUntilNoThanks) {
    fallen(1);
    lose->gameObject().setActive(true);
    ASSERT_TRUE(shown(lose->before));
    plat::Application::setInternetReachability(plat::NetworkReachability::NotReachable);
    lose->Watch();
    driver().runFrames(400);
    EXPECT_TRUE(shown(lose->before));
    EXPECT_FALSE(hub->IsRevival());
    lose->NoThanks();
    EXPECT_TRUE(shown(lose->after));
    EXPECT_FALSE(shown(lose->before));
}

// In a team fight the video only opens the choice; the revival waits until a member is picked.
TEST_F(Panels, LoseTeamFightPicksTheMemberToRevive) {
    hub->typeCharacterMode = Team::MUTILVSMUTIL;
    fallen(2);
    r->isTestAds = true;
    lose->gameObject().setActive(true);
    EXPECT_EQ(lose->avatars[1]->sprite(), "avatar_1");
    lose->Watch();
    EXPECT_TRUE(shown(lose->select));
    EXPECT_FALSE(shown(lose->before));
    EXPECT_FALSE(hub->IsRevival());
    // The index points into the hub's parallel lists, so 1 is the second member, with 100 * (1 +
    // 1) = 200 saved mana.
    lose->Revival(1);
    EXPECT_TRUE(hub->IsRevival());
    EXPECT_EQ(hub->currentMpPlayer, 200.f);
    EXPECT_FALSE(lose->gameObject().activeSelf());
    EXPECT_FALSE(shown(lose->select));
    EXPECT_TRUE(shown(lose->after));
}

}  // namespace
