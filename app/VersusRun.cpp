#include "app/VersusRun.h"

#include <string>

#include "app/GameScenes.h"
#include "app/PlayerBot.h"
#include "core/CharacterState.h"
#include "core/DataUtils.h"
#include "core/DialogManager.h"
#include "core/IndexInformation.h"
#include "core/LoadingDialog.h"
#include "core/RootManager.h"
#include "fight/EnemyIngameController.h"
#include "fight/IngameCanvasController.h"
#include "fight/PlayerIngameController.h"
#include "menus/DialogPowerUp.h"
#include "menus/HomeMenu.h"
#include "menus/ModeManagerUI.h"
#include "menus/VersusManagerUI.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/headless/FrameDriver.h"
#include "platform/time/Engine.h"
#include "platform/ui/ScrollList.h"
#include "platform/ui/UiQuery.h"
#include "skills/CombatantBuilder.h"

namespace VersusRun {
namespace {

VersusManagerUI* panel() {
    RootManager* root = RootManager::Instance();
    HomeMenu* home = root ? root->mHomeMenu.get() : nullptr;
    ModeManagerUI* modes = home ? home->modeManagerUI.get() : nullptr;
    return modes ? modes->versusManager.get() : nullptr;
}

std::string names(const std::vector<CharacterState>& team) {
    if (team.empty()) return "nobody";
    std::string out;
    for (CharacterState s : team) out += (out.empty() ? "" : ", ") + characterStateName(s);
    return out;
}

class Run {
public:
    Run(const Options& o, plat::SceneManager& scenes, plat::headless::FrameDriver& driver)
        : o_(o), scenes_(scenes), driver_(driver) {}

    int run() {
        scenes_.load(GameScenes::kLoading);
        if (!untilHome()) return 1;
        if (!press("HomeCanvas/btn_start") || !press("SelectModeCanvas/tabVersus") ||
            !press("SelectModeCanvas/btn_Next"))
            return 1;
        VersusManagerUI* v = panel();
        if (!v || !v->gameObject().activeInHierarchy()) {
            std::fprintf(o_.out, "the versus select did not open\n");
            return 1;
        }
        std::fprintf(o_.out, "versus select: %zu heroes in the grid\n", v->listHeros.size());
        const IndexInformation* mine = nullptr;
        for (const IndexInformation* r : v->listHeros)
            if (r->id != CharacterState::None && VersusManagerUI::Available(*r) &&
                Base::CombatantBuilder::canBuild(r->id)) {
                mine = r;
                break;
            }
        if (!mine) {
            std::fprintf(o_.out, "no owned hero can fight\n");
            return 1;
        }
        if (!tap(*v, mine->id) || !press("VersusManagerUI/btn_pick")) return 1;
        std::fprintf(o_.out, "player pick: %s; the CPU side starts on %s\n", names(DataUtils::characterStates).c_str(),
                     names(DataUtils::enemyStates).c_str());
        // A locked hero opens the locked-hero dialog; no thanks closes it.
        const IndexInformation* lockedHero = nullptr;
        const IndexInformation* theirs = nullptr;
        for (const IndexInformation* r : v->listHeros) {
            if (!lockedHero && !VersusManagerUI::Available(*r)) lockedHero = r;
            if (!theirs && r != mine && r->id != CharacterState::None && VersusManagerUI::Available(*r) &&
                Base::CombatantBuilder::canBuild(r->id))
                theirs = r;
        }
        if (lockedHero) {
            if (!tap(*v, lockedHero->id)) return 1;
            std::fprintf(o_.out, "locked hero %s: \"%s\"\n", characterStateName(lockedHero->id).c_str(),
                         plat::ui::shownText("UnlockCharacterVersus/Panel/txt_mess").value_or("no dialog").c_str());
            settle(o_.holdFrames);
            if (!press("UnlockCharacterVersus/Panel/btn_nothanks")) return 1;
        }
        if (theirs && !tap(*v, theirs->id)) return 1;
        std::fprintf(o_.out, "CPU pick: %s\n", names(DataUtils::enemyStates).c_str());
        settle(o_.holdFrames);
        if (!press("VersusManagerUI/btn_Fight")) return 1;
        DialogManager* dialogs = DialogManager::Instance();
        plat::GameObject* boosts = dialogs ? dialogs->dialogPowerUp.get() : nullptr;
        if (!boosts || !boosts->activeInHierarchy()) {
            std::fprintf(o_.out, "the boost dialog did not open\n");
            return 1;
        }
        std::fprintf(o_.out, "Fight: %s against %s; the boost dialog is open\n",
                     names(DataUtils::characterStates).c_str(), names(DataUtils::enemyStates).c_str());
        if (!press("DialogPowerUp/Panel/btn_30ATK")) return 1;
        for (int i = 0; i < 60 * 10 && !DataUtils::IsFight30ATKVesus.get(); ++i) step();
        std::fprintf(o_.out, "boost +30%% attack: %s\n", DataUtils::IsFight30ATKVesus.get() ? "taken" : "not taken");
        settle(o_.holdFrames);
        const std::string event = DialogPowerUp::PlayEvent();
        if (!press("DialogPowerUp/Panel/btn_Fight")) return 1;
        std::fprintf(o_.out, "the fight starts (%s)\n", event.c_str());
        if (!fight() || !untilHome()) return 1;
        v = panel();
        const bool reopened = v && v->gameObject().activeInHierarchy();
        std::fprintf(o_.out, "home: the versus select %s%s\n", reopened ? "reopened" : "was not reopened",
                     reopened && !VersusManagerUI::isSelectCPU.get() ? " in player pick" : "");
        settle(o_.holdFrames);
        return reopened ? 0 : 1;
    }

private:
    // Scrolls hero's row into view and taps its cell.
    bool tap(VersusManagerUI& v, CharacterState hero) {
        int i = 0;
        while (i < static_cast<int>(v.listHeros.size()) && v.listHeros[static_cast<size_t>(i)]->id != hero) ++i;
        const int first = i / VersusManagerUI::kCellsPerRow * VersusManagerUI::kCellsPerRow;
        if (plat::ui::ScrollList* list = v.vScroller.get()) list->jumpToDataIndex(i / VersusManagerUI::kCellsPerRow);
        settle(2);
        const std::string path = "Cell " + std::to_string(first) + " to " +
                                 std::to_string(first + VersusManagerUI::kCellsPerRow - 1) + "/Hero" +
                                 std::to_string(i - first);
        return press(path.c_str());
    }
    // Fights with the bot; true once the fight has ended and the home scene is back.
    bool fight() {
        bool inFight = false;
        int panelFrames = 0;
        while (frames_ < o_.maxFrames) {
            step();
            Base::IngameCanvasController* hub = Base::IngameCanvasController::Instance();
            if (scenes_.activeScene().buildIndex == GameScenes::kHome || !hub) {
                if (inFight) return true;
                continue;
            }
            inFight = true;
            Base::PlayerIngameController* p = hub->playerController.get();
            Base::EnemyIngameController* e = hub->enemyController.get();
            if (p && e && (hub->gameState == Base::GameState::Playing || hub->gameState == Base::GameState::Motion))
                bot_.fight(*p, *e);
            const bool won = hub->panelWinGame && hub->panelWinGame->activeInHierarchy();
            const bool lost = hub->panelLoseGame && hub->panelLoseGame->activeInHierarchy();
            if ((won || lost) && ++panelFrames == 60) {
                std::fprintf(o_.out, "fight over: %s; the end panel's menu goes home\n", won ? "won" : "lost");
                settle(o_.holdFrames);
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

}  // namespace VersusRun
