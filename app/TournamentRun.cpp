#include "app/TournamentRun.h"

#include <string>

#include "app/GameScenes.h"
#include "app/PlayerBot.h"
#include "core/CharacterState.h"
#include "core/DataUtils.h"
#include "core/LoadingDialog.h"
#include "core/RootManager.h"
#include "core/Utils.h"
#include "fight/EnemyIngameController.h"
#include "fight/IngameCanvasController.h"
#include "fight/PlayerIngameController.h"
#include "menus/HomeMenu.h"
#include "menus/ModeManagerUI.h"
#include "menus/TournamentManagerUI.h"
#include "platform/app/Random.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/headless/FrameDriver.h"
#include "platform/loc/LocalizedLabel.h"
#include "platform/time/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiQuery.h"
#include "rewards/ResutlsDialog.h"
#include "skills/CombatantBuilder.h"

namespace TournamentRun {
namespace {

bool shown(const plat::Ref<plat::ui::Button>& b) { return b && b->gameObject().activeInHierarchy(); }

TournamentManagerUI* bracket() {
    RootManager* root = RootManager::Instance();
    HomeMenu* home = root ? root->mHomeMenu.get() : nullptr;
    ModeManagerUI* modes = home ? home->modeManagerUI.get() : nullptr;
    return modes ? modes->tournament.get() : nullptr;
}

class Run {
public:
    Run(const Options& o, plat::SceneManager& scenes, plat::headless::FrameDriver& driver)
        : o_(o), scenes_(scenes), driver_(driver) {}

    int run() {
        // Heroes whose fight scripts are not built yet cannot fight: the walk's draws leave
        // them out, within the bracket's own bound.
        TournamentManagerUI::drawRange = [](int a, int b) {
            RootManager* root = RootManager::Instance();
            const std::vector<IndexInformation*> heroes =
                root ? root->GetListToHeros() : std::vector<IndexInformation*>{};
            std::vector<int> fit;
            for (int i = a; i < b && i < static_cast<int>(heroes.size()); ++i)
                if (Base::CombatantBuilder::canBuild(heroes[static_cast<size_t>(i)]->id)) fit.push_back(i);
            if (fit.empty()) return plat::Random::range(a, b);
            return fit[static_cast<size_t>(plat::Random::range(0, static_cast<int>(fit.size())))];
        };
        const int rc = walk();
        TournamentManagerUI::drawRange = {};
        return rc;
    }

private:
    int walk() {
        scenes_.load(GameScenes::kLoading);
        if (!untilHome()) return 1;
        if (!press("HomeCanvas/btn_start") || !press("SelectModeCanvas/tabTournament") ||
            !press("SelectModeCanvas/btn_Next"))
            return 1;
        // A saved bracket opens at once; otherwise the hero pick comes first.
        if (!bracketUp() && !press("HeroesSelectedManager/btn_fight")) return 1;
        if (!bracketUp()) {
            std::fprintf(o_.out, "the bracket did not open\n");
            return 1;
        }
        for (int match = 0; match < 8; ++match) {
            TournamentManagerUI* b = bracket();
            printBracket(*b);
            settle(o_.holdFrames);
            if (shown(b->btn_claim)) return claim(*b);
            if (!shown(b->btn_fight)) {
                std::fprintf(o_.out, "tournament over: the player lost; Replay is %s\n",
                             shown(b->btn_replay) ? "offered" : "missing");
                return shown(b->btn_replay) ? 0 : 1;
            }
            const auto& mine = DataUtils::characterStates.get();
            const auto& theirs = DataUtils::enemyStates.get();
            std::fprintf(o_.out, "match: %s against %s\n",
                         mine.empty() ? "nobody" : characterStateName(mine.front()).c_str(),
                         theirs.empty() ? "nobody" : characterStateName(theirs.front()).c_str());
            if (!press("TournamentManagerUI/btn_fight") || !fight() || !untilHome()) return 1;
            if (!bracketUp()) {
                std::fprintf(o_.out, "the bracket was not reopened after the fight\n");
                return 1;
            }
        }
        std::fprintf(o_.out, "the tournament did not end\n");
        return 1;
    }

    bool bracketUp() {
        const TournamentManagerUI* b = bracket();
        return b && b->gameObject().activeInHierarchy();
    }
    void printBracket(const TournamentManagerUI& b) {
        std::string round;
        if (const plat::LocalizedLabel* label = b.txt_Round.get())
            for (const auto& p : label->parameters())
                if (p.name == "ROUND") round = p.value;
        const std::vector<TournamentEmpty>& teams = b.tournamentEmpties();
        std::string results;
        if (!teams.empty())
            for (bool r : teams.front().matchResutls) results += r ? 'W' : 'L';
        std::fprintf(o_.out, "bracket: round of %s, the player's results \"%s\"%s%s\n", round.c_str(), results.c_str(),
                     shown(b.btn_claim) ? ", Claim shown" : "", shown(b.btn_replay) ? ", Replay shown" : "");
    }
    int claim(TournamentManagerUI& b) {
        const int coins = DataUtils::Coin.get();
        const int gems = DataUtils::Gem.get();
        if (!press("TournamentManagerUI/btn_claim")) return 1;
        ResutlsDialog* popup = ResutlsDialog::Instance();
        if (!popup || !popup->canTake()) {
            std::fprintf(o_.out, "champion: no reward popup\n");
            return 1;
        }
        // The popup's claim appears once its video offer has run its time.
        for (int i = 0; i < 60 * 10 && !shown(popup->btn_nothanks) && !shown(popup->btn_claim); ++i) step();
        if (!press(shown(popup->btn_claim) ? "Reward/btn_claim" : "Reward/btn_nothanks")) return 1;
        settle(120);
        std::fprintf(o_.out, "champion: claimed %d coins and %d gems; saved bracket %s; Replay %s\n",
                     DataUtils::Coin.get() - coins, DataUtils::Gem.get() - gems,
                     Utils::isHashkeyData(RootManager::kTournamentKey) ? "kept" : "dropped",
                     shown(b.btn_replay) ? "offered" : "missing");
        return 0;
    }
    // Fights the match with the bot; true once the fight scene has ended and the home scene
    // is loading again (a tournament fight goes home by itself after its end panel, or the bot
    // leaves through the panel's menu).
    bool fight() {
        bool inFight = false;
        int panelFrames = 0;
        while (frames_ < o_.maxFrames) {
            step();
            Base::IngameCanvasController* hub = Base::IngameCanvasController::Instance();
            if (scenes_.activeScene().buildIndex == GameScenes::kHome || !hub) {
                if (inFight) {
                    std::fprintf(o_.out, "fight over: %s\n", DataUtils::isWinMatchTournamment.get() ? "won" : "lost");
                    return true;
                }
                continue;
            }
            inFight = true;
            Base::PlayerIngameController* p = hub->playerController.get();
            Base::EnemyIngameController* e = hub->enemyController.get();
            if (p && e && (hub->gameState == Base::GameState::Playing || hub->gameState == Base::GameState::Motion))
                bot_.fight(*p, *e);
            const bool panel = (hub->panelWinGame && hub->panelWinGame->activeInHierarchy()) ||
                               (hub->panelLoseGame && hub->panelLoseGame->activeInHierarchy());
            if (panel && ++panelFrames == 60) {
                if (p) bot_.release(*p);
                hub->Menu(false);
            }
        }
        std::fprintf(o_.out, "the fight did not end\n");
        return false;
    }
    void settle(int frames) {
        for (int i = 0; i < frames; ++i) step();
    }
    void step() {
        driver_.step();
        ++frames_;
    }
    bool untilHome() {
        while (frames_ < o_.maxFrames) {
            step();
            if (scenes_.activeScene().buildIndex == GameScenes::kTutorial) {
                std::fprintf(o_.out, "the first run's tutorial comes first: run herofight once on this data folder\n");
                return false;
            }
            const LoadingDialog* overlay = LoadingDialog::Instance();
            RootManager* root = RootManager::Instance();
            if (scenes_.activeScene().buildIndex == GameScenes::kHome && root && root->mHomeMenu.get() &&
                (!overlay || !overlay->isShowing())) {
                settle(10);
                return true;
            }
        }
        std::fprintf(o_.out, "the home scene was not reached\n");
        return false;
    }
    bool press(const char* path) {
        const plat::ui::PressResult pressed = plat::ui::press(path);
        if (!pressed) std::fprintf(o_.out, "could not press %s: %s\n", path, pressed.reason.c_str());
        settle(10);
        return static_cast<bool>(pressed);
    }
    const Options& o_;
    plat::SceneManager& scenes_;
    plat::headless::FrameDriver& driver_;
    PlayerBot bot_;
    int frames_ = 0;
};

}  // namespace

int run(const Options& options) {
    plat::Engine& engine = plat::Engine::current();
    plat::headless::FrameDriver driver(engine);
    Run r(options, engine.scenes(), driver);
    return r.run();
}

}  // namespace TournamentRun
