#include <gtest/gtest.h>

#include <string>

#include "app/EveryScreenWalk.h"
#include "app/ShopTour.h"
#include "app/TournamentRun.h"
#include "app/VersusRun.h"
#include "core/Utils.h"
#include "menus/HomeMenu.h"
#include "walk_fixture.h"

namespace {

class EveryScreen : public gametest::WalkFixture {};

// From the home screen a player's buttons open every screen, and the back key (a dialog), the
// top bar's back button (a mode screen) or a close button closes it again onto the screen it
// was opened from. A new player's first story Next shows the hero pick before the map; a
// player back on a later launch gets the login calendar at the home screen's start. Last come a
// claim's reward popup, a purchase's popup and pack reveal (bought on the store's sheet), and
// ten spins paid with the gems bought.
TEST_F(EveryScreen, EachScreenOpensFromTheHomeScreenAndClosesAgain) {
    Utils::SetDataBool(HomeMenu::kTutorialKey, true);
    Utils::SetDataBool(HomeMenu::kInstallKey, true);
    int rc = -1;
    const std::string text = "\n" + transcript(EveryScreenWalk::run, EveryScreenWalk::Options{}, &rc);
    EXPECT_EQ(rc, 0) << text;
    const char* const lines[] = {
        "login calendar: shown, 0 of 14 days claimed; Claim",
        "login calendar: day 1 claimed",
        "home: shown",
        "home: the interface switch hides the interface",
        "home: the interface switch shows it again: shown",
        "hero collection: shown",
        "hero collection: the back key closes it",
        "shop: shown",
        "shop: tab 0 shown",
        "shop: tab 1 shown",
        "shop: tab 2 shown",
        "shop: tab 3 shown",
        "shop: purchase sheet: shown",
        "shop: purchase sheet: PurchaseSheet/Panel/btn_cancel closes it",
        "shop: the back key closes it",
        "spin dialog: shown",
        "spin dialog: not enough gems: shown",
        "spin dialog: not enough gems: the back key closes it",
        "spin dialog: the back key closes it",
        "pack offer: shown",
        "pack offer: the back key closes it",
        "quests: shown",
        "quests: achievement tab shown",
        "quests: the back key closes it",
        "gift: shown",
        "gift: the back key closes it",
        "remove ads: shown",
        "remove ads: the back key closes it",
        "settings: shown",
        "settings: the back key closes it",
        "rate prompt: shown",
        "rate prompt: the back key closes it",
        "mode selection: shown",
        "mode selection: TopMenu/Bar/btn_back closes it",
        "story: hero pick: shown",
        "story: hero pick: TopMenu/Bar/btn_back closes it",
        "story: map: shown",
        "story: the map's tutorial: shown",
        "story: the map's tutorial: StoryManager/TutorialStory/btn_close closes it",
        "story: level dialog: shown",
        "story: level dialog: ResultStoryDialog/Panel/btn_Close closes it",
        "story: map: TopMenu/Bar/btn_back closes it",
        "versus: select: shown",
        "versus: locked hero: shown",
        "versus: locked hero: UnlockCharacterVersus/Panel/btn_nothanks closes it",
        "versus: boost dialog: shown",
        "versus: boost dialog: DialogPowerUp/Panel/btn_Close closes it",
        "versus: select: TopMenu/Bar/btn_back closes it",
        "tournament: hero pick: shown",
        "tournament: bracket: shown",
        "tournament: bracket: TopMenu/Bar/btn_back closes it",
        "training: hero pick: shown",
        "training: Fight starts a fight",
        "shop: free gems: shown",
        "shop: gems bought: shown",
        "shop: gems bought: the back key closes it",
        "shop: pack reveal: shown",
        "shop: pack reveal: RewardPackUnlock/Panel/btn_Claim closes it",
        "spin dialog: ten spins: shown",
        "spin dialog: the back key closes it",
        "walk: every screen opened and closed",
    };
    size_t at = 0;
    for (const char* line : lines) {
        const size_t found = text.find(std::string("\n") + line, at);
        EXPECT_NE(found, std::string::npos) << "missing, or out of order: \"" << line << "\" in:\n" << text;
        if (found != std::string::npos) at = found + 1;  // the next line comes after this one
    }
}

// A walk on a data folder whose first run still owes the tutorial says so in one sentence and
// fails, instead of pressing buttons the tutorial's start has faded out.
TEST_F(EveryScreen, AWalkBeforeTheTutorialStopsWithASentence) {
    struct Case {
        const char* name;
        int (*run)(std::FILE* out);
    };
    const Case cases[] = {
        {"walk", [](std::FILE* out) { return EveryScreenWalk::run({.out = out}); }},
        {"shop", [](std::FILE* out) { return ShopTour::run({.out = out}); }},
        {"tournament",
         [](std::FILE* out) {
             TournamentRun::Options options;
             options.out = out;
             return TournamentRun::run(options);
         }},
        {"versus",
         [](std::FILE* out) {
             VersusRun::Options options;
             options.out = out;
             return VersusRun::run(options);
         }},
    };
    for (const Case& c : cases) {
        struct Options {
            std::FILE* out = nullptr;
        };
        int rc = -1;
        const std::string text = transcript([&](const Options& o) { return c.run(o.out); }, Options{}, &rc);
        EXPECT_EQ(rc, 1) << c.name << ":\n" << text;
        EXPECT_NE(text.find("the first run's tutorial comes first"), std::string::npos) << c.name << ":\n" << text;
        EXPECT_EQ(text.find("could not press"), std::string::npos) << c.name << ":\n" << text;
    }
}

}  // namespace
