/*
 * Plays a tournament from the home screen to its end: opens the bracket, then repeats a cycle of
 * reading it, pressing Fight, letting the bot play and waiting for home. The bracket's own buttons
 * decide what comes next: Claim means champion, Fight means another match, and neither means the
 * player lost. The opponent draw is replaced for the length of the walk and put back afterwards.
 */
#include "app/TournamentRun.h"

#include <string>

#include "app/BotFight.h"
#include "app/BotRun.h"
#include "app/PlayerBot.h"
#include "core/CharacterState.h"
#include "core/DataUtils.h"
#include "core/RootManager.h"
#include "core/Utils.h"
#include "menus/HomeMenu.h"
#include "menus/ModeManagerUI.h"
#include "menus/TournamentManagerUI.h"
#include "platform/app/Random.h"
#include "platform/core/GameObject.h"
#include "platform/loc/LocalizedLabel.h"
#include "platform/ui/Button.h"
#include "rewards/ResutlsDialog.h"
#include "skills/CombatantBuilder.h"

namespace TournamentRun {
namespace {

class Run : public BotRun {
public:
    explicit Run(const Options& o) : BotRun(o) {}

    int run() {
        // Heroes whose fight scripts are not built yet cannot fight: the walk's draws leave
        // them out, within the bracket's own bound.
        TournamentManagerUI::drawRange = [](int a, int b) {
            // Takes positions from a up to but not including b, also stopping at the end of the
            // hero list. With a 2, b 8 and six heroes it looks at 2 to 5; if only 3 and 5 can be
            // built, fit is {3, 5} and the draw picks one of those two.
            RootManager* root = RootManager::Instance();
            const std::vector<IndexInformation*> heroes =
                root ? root->GetListToHeros() : std::vector<IndexInformation*>{};
            std::vector<int> fit;
            for (int i = a; i < b && i < static_cast<int>(heroes.size()); ++i)
                if (Base::CombatantBuilder::canBuild(heroes[static_cast<size_t>(i)]->id)) fit.push_back(i);
            // With no hero fit to fight there is nothing to index, so the plain draw over the same
            // bounds is used.
            if (fit.empty()) return plat::Random::range(a, b);
            return fit[static_cast<size_t>(plat::Random::range(0, static_cast<int>(fit.size())))];
        };
        const int rc = walk();
        // drawRange belongs to the class, not to this run, so it is cleared once walk() returns,
        // whatever the result. This is why walk() is a separate method: its many early returns all
        // come back through here.
        TournamentManagerUI::drawRange = {};
        return rc;
    }

private:
    int walk() {
        if (!walk_.home()) return 1;
        if (!walk_.press("HomeCanvas/btn_start") || !walk_.press("SelectModeCanvas/tabTournament") ||
            !walk_.press("SelectModeCanvas/btn_Next"))
            return 1;
        // A saved bracket opens at once; otherwise the hero pick comes first.
        if (!bracketUp() && !walk_.press("HeroesSelectedManager/btn_fight")) return 1;
        if (!bracketUp()) {
            std::fprintf(walk_.out(), "the bracket did not open\n");
            return 1;
        }
        // The end is recognised at the top of a pass, after the previous fight. Eight passes
        // therefore allow seven fights followed by a look that finds the tournament over; an
        // eighth fight leads to the message below the loop.
        for (int match = 0; match < 8; ++match) {
            // Fetched again on each pass, because the home scene has been loaded anew since the
            // last fight and an older pointer may no longer be good.
            TournamentManagerUI* b = bracket();
            printBracket(*b);
            walk_.hold();
            if (ScreenWalk::shown(b->btn_claim)) return claim(*b);
            if (!ScreenWalk::shown(b->btn_fight)) {
                std::fprintf(walk_.out(), "tournament over: the player lost; Replay is %s\n",
                             ScreenWalk::shown(b->btn_replay) ? "offered" : "missing");
                // A loss is a complete tournament, so it returns 0 as long as Replay is offered.
                return ScreenWalk::shown(b->btn_replay) ? 0 : 1;
            }
            const auto& mine = DataUtils::characterStates.get();
            const auto& theirs = DataUtils::enemyStates.get();
            std::fprintf(walk_.out(), "match: %s against %s\n",
                         mine.empty() ? "nobody" : characterStateName(mine.front()).c_str(),
                         theirs.empty() ? "nobody" : characterStateName(theirs.front()).c_str());
            // The order matters: the fight has to finish before the wait for home begins, and the
            // bracket is looked for only once home is up.
            if (!walk_.press("TournamentManagerUI/btn_fight") || !fight() || !walk_.untilHome()) return 1;
            if (!bracketUp()) {
                std::fprintf(walk_.out(), "the bracket was not reopened after the fight\n");
                return 1;
            }
        }
        std::fprintf(walk_.out(), "the tournament did not end\n");
        return 1;
    }

    // bracket() may return null, which shown() reports as not shown.
    static bool bracketUp() { return ScreenWalk::shown(bracket()); }
    void printBracket(const TournamentManagerUI& b) {
        std::string round;
        // The round is read from the label's ROUND parameter, not its displayed text, so it does
        // not depend on the language. Without a label or that parameter it stays empty.
        if (const plat::LocalizedLabel* label = b.txt_Round.get())
            for (const auto& p : label->parameters())
                if (p.name == "ROUND") round = p.value;
        const std::vector<TournamentEmpty>& teams = b.tournamentEmpties();
        std::string results;
        // The first team is read as the player's. Results of true, true, false print as WWL.
        if (!teams.empty())
            for (bool r : teams.front().matchResutls) results += r ? 'W' : 'L';
        std::fprintf(walk_.out(), "bracket: round of %s, the player's results \"%s\"%s%s\n", round.c_str(),
                     results.c_str(), ScreenWalk::shown(b.btn_claim) ? ", Claim shown" : "",
                     ScreenWalk::shown(b.btn_replay) ? ", Replay shown" : "");
    }
    int claim(TournamentManagerUI& b) {
        // Both balances are noted before Claim is pressed so that the last line can print the
        // gain: 500 coins before and 1500 after prints 1000.
        const int coins = DataUtils::Coin.get();
        const int gems = DataUtils::Gem.get();
        if (!walk_.press("TournamentManagerUI/btn_claim")) return 1;
        ResutlsDialog* popup = ResutlsDialog::Instance();
        if (!popup || !popup->canTake()) {
            std::fprintf(walk_.out(), "champion: no reward popup\n");
            return 1;
        }
        // The popup's claim appears once its video offer has run its time.
        for (int i = 0; i < 60 * 10 && !ScreenWalk::shown(popup->btn_nothanks) && !ScreenWalk::shown(popup->btn_claim);
             ++i)
            walk_.step();
        // Claim is preferred when both buttons are up. If neither appeared within the 600 frames,
        // the second path is pressed anyway, and a failed press prints the reason and ends the
        // run.
        if (!walk_.press(ScreenWalk::shown(popup->btn_claim) ? "Reward/btn_claim" : "Reward/btn_nothanks")) return 1;
        // Leaves 120 frames before the balances and the saved bracket are read for the summary.
        walk_.settle(120);
        std::fprintf(walk_.out(), "champion: claimed %d coins and %d gems; saved bracket %s; Replay %s\n",
                     DataUtils::Coin.get() - coins, DataUtils::Gem.get() - gems,
                     Utils::isHashkeyData(RootManager::kTournamentKey) ? "kept" : "dropped",
                     ScreenWalk::shown(b.btn_replay) ? "offered" : "missing");
        return 0;
    }
    // Fights the match with the bot; true once the fight scene has ended and the home scene
    // is loading again (a tournament fight goes home by itself after its end panel, or the bot
    // leaves through the panel's menu).
    bool fight() {
        // False means the match was not played through, which ends the run. A lost match still
        // returns true, since winning or losing is read from the bracket afterwards.
        if (!BotFight::play(walk_, bot_)) return false;
        std::fprintf(walk_.out(), "fight over: %s\n", DataUtils::isWinMatchTournamment.get() ? "won" : "lost");
        return true;
    }
    static TournamentManagerUI* bracket() {
        ModeManagerUI* modes = modePanels();
        return modes ? modes->tournament.get() : nullptr;
    }
};

}  // namespace

int run(const Options& options) { return BotRun::play<Run>(options); }

}  // namespace TournamentRun
