#include "app/ModeTour.h"

#include <string>
#include <vector>

#include "app/GameScenes.h"
#include "core/DataUtils.h"
#include "core/LoadingDialog.h"
#include "core/MessengeDialog.h"
#include "core/RootManager.h"
#include "menus/HeroesSelectedManager.h"
#include "menus/HomeMenu.h"
#include "menus/ModeManagerUI.h"
#include "menus/StoryManager.h"
#include "menus/TopMenu.h"
#include "menus/TournamentManagerUI.h"
#include "menus/VersusManagerUI.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/headless/FrameDriver.h"
#include "platform/time/Engine.h"
#include "platform/ui/UiQuery.h"
#include "rewards/FortuneWheelManager.h"
#include "rewards/QuestManager.h"
#include "rewards/ResutlsDialog.h"
#include "rewards/SpinManager.h"

namespace ModeTour {
namespace {

struct Tab {
    const char* path;
    const char* name;
};
constexpr Tab kTabs[] = {{"SelectModeCanvas/tabStory", "story"},
                         {"SelectModeCanvas/tabVersus", "versus"},
                         {"SelectModeCanvas/tabTournament", "tournament"},
                         {"SelectModeCanvas/tabTranining", "training"}};

HomeMenu* homeMenu() {
    RootManager* root = RootManager::Instance();
    return root ? root->mHomeMenu.get() : nullptr;
}

template <class T>
bool up(const plat::Ref<T>& panel) {
    const T* p = panel.get();
    return p && p->gameObject().activeInHierarchy();
}

// The mode panel shown now, by its class name.
std::string shownPanel() {
    HomeMenu* home = homeMenu();
    ModeManagerUI* manager = home ? home->modeManagerUI.get() : nullptr;
    if (!manager) return "no mode panels";
    if (up(manager->heroesSelectedManager))
        return "HeroesSelectedManager (back index " + std::to_string(manager->heroesSelectedManager->indexSelected) +
               ")";
    if (up(manager->storyManager)) return "StoryManager";
    if (up(manager->versusManager)) return "VersusManagerUI";
    if (up(manager->tournament)) return "TournamentManagerUI";
    return "nothing";
}

class Walk {
public:
    Walk(const Options& o, plat::SceneManager& scenes, plat::headless::FrameDriver& driver)
        : o_(o), scenes_(scenes), driver_(driver) {}

    int run() {
        scenes_.load(GameScenes::kLoading);
        if (!untilHome()) return 1;
        int failures = 0;
        for (const Tab& tab : kTabs) {
            const bool onTab = press("HomeCanvas/btn_start") && press(tab.path);
            if (onTab) settle(o_.holdFrames);  // the chosen tab with its rewards
            if (!onTab || !press("SelectModeCanvas/btn_Next")) {
                ++failures;
            } else {
                const std::string panel = shownPanel();
                const TopMenu* top = TopMenu::Instance();
                std::fprintf(o_.out, "mode %s: Next opens %s, top bar \"%s\" back %d\n", tab.name, panel.c_str(),
                             top ? top->title.c_str() : "?", top ? top->whenBackNoDialog : 0);
                if (panel == "nothing" || panel == "no mode panels") ++failures;
                settle(o_.holdFrames);
                if (std::string(tab.name) == "training" && !fightFromThePick()) ++failures;
            }
            scenes_.load(GameScenes::kHomeName);
            if (!untilHome()) return 1;
        }
        if (!spins()) ++failures;
        if (!quests()) ++failures;
        return failures == 0 ? 0 : 1;
    }

private:
    // The spin dialog from the home screen's spin button: one wheel turn to its prize.
    bool spins() {
        if (!press("HomeCanvas/btn_spin")) return false;
        settle(30);
        const SpinManager* spin = SpinManager::Instance();
        const bool open = spin && spin->gameObject().activeInHierarchy();
        std::fprintf(o_.out, "home spin: opens %s (frame %d)\n", open ? "SpinManager" : "nothing", frames_);
        if (!open || !press("SpinManager/Panel/btn_free")) return false;
        const FortuneWheelManager* wheel = spin->fortuneWheel.get();
        while (wheel && wheel->_isStarted && frames_ < o_.maxFrames) step();
        if (wheel && wheel->sector >= 0)
            std::fprintf(o_.out, "spin: the wheel stops on sector %d\n", wheel->sector);
        else
            std::fprintf(o_.out, "spin: no turn (the free spin cools down and coins are short)\n");
        settle(o_.holdFrames);
        // Leave as a player does: the prize popup (taking nothing), then the dialog.
        if (ResutlsDialog* popup = ResutlsDialog::Instance(); popup && popup->gameObject().activeInHierarchy())
            popup->OnBackPressed();
        if (MessengeDialog* box = MessengeDialog::Instance(); box && box->gameObject().activeInHierarchy())
            box->OnBackPressed();
        settle(30);
        const bool closed = press("SpinManager/Panel/btn_Close");
        settle(30);
        return closed && wheel && !wheel->_isStarted;
    }
    // The quest dialog from the home screen's quest button: the daily tab, a claim when one is
    // ready, the achievement tab, then the close button.
    bool quests() {
        if (!press("HomeCanvas/btn_quest")) return false;
        settle(30);
        QuestManager* q = QuestManager::Instance();
        const bool open = q && q->gameObject().activeInHierarchy();
        std::fprintf(o_.out, "home quests: opens %s (frame %d)\n", open ? "QuestManager" : "nothing", frames_);
        if (!open) return false;
        std::fprintf(o_.out, "quests: daily tab, %zu quests under the complete-all row\n", q->questEmpties.size());
        settle(o_.holdFrames);
        // The rows are sorted claimable first: the first row is claimed when it can be.
        const RootManager* root = RootManager::Instance();
        auto claimFirst = [&](const char* list, const std::vector<QuestEmpty*>& rows, bool daily) {
            if (rows.empty() || !root) return false;
            const QuestEmpty& first = *rows.front();
            const bool ready =
                daily ? root->isCheckedQuestComplete(first.idQuest) : root->isAchievementClaimable(first.idQuest);
            if (!ready) return false;
            const std::string path = std::string(list) + "/Content/Cell 0/btn_claim";
            if (!press(path.c_str())) return false;
            const ResutlsDialog* popup = ResutlsDialog::Instance();
            std::fprintf(o_.out, "quests: claims %s (the popup offers %d coins, %d gems)\n",
                         questTypeName(first.idQuest).c_str(), popup ? popup->coinUn : -1, popup ? popup->gemsUn : -1);
            settle(o_.holdFrames);
            if (ResutlsDialog* p = ResutlsDialog::Instance(); p && p->gameObject().activeInHierarchy())
                p->OnBackPressed();
            settle(30);
            return true;
        };
        bool claimed = claimFirst("scrollerQuest", q->questEmpties, true);
        if (!press("QuestManager/Panel/TabAchiment")) return false;
        std::fprintf(o_.out, "quests: achievement tab, %zu achievements\n", q->achimemtEmpties.size());
        settle(o_.holdFrames);
        if (!claimed) claimed = claimFirst("scrollerAchinament", q->achimemtEmpties, false);
        if (!claimed) std::fprintf(o_.out, "quests: nothing to claim yet\n");
        const bool closed = press("QuestManager/Panel/btn_Close");
        settle(30);
        return closed && !q->gameObject().activeInHierarchy();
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
            if (scenes_.activeScene().buildIndex == GameScenes::kHome && homeMenu() &&
                (!overlay || !overlay->isShowing())) {
                settle(10);
                return true;
            }
        }
        std::fprintf(o_.out, "the home scene was not reached\n");
        return false;
    }
    // The hero pick's Fight: a training fight with the hero shown on the pick.
    bool fightFromThePick() {
        const HeroesSelectedManager* pick =
            homeMenu() ? homeMenu()->modeManagerUI->heroesSelectedManager.get() : nullptr;
        const CharacterState hero = pick ? pick->shownHero() : CharacterState::None;
        if (!press("HeroesSelectedManager/btn_fight")) return false;
        while (frames_ < o_.maxFrames && scenes_.activeScene().name != GameScenes::kInGameName) step();
        const auto& enemies = DataUtils::enemyStates.get();
        const bool started = scenes_.activeScene().name == GameScenes::kInGameName;
        std::fprintf(o_.out, "training: Fight %s with %s against %s\n", started ? "starts a fight" : "starts nothing",
                     characterStateName(hero).data(),
                     enemies.empty() ? "nobody" : characterStateName(enemies.front()).data());
        settle(o_.holdFrames);
        return started && DataUtils::characterStates.get() == std::vector<CharacterState>{hero};
    }
    bool press(const char* path) {
        const plat::ui::PressResult pressed = plat::ui::press(path);
        if (!pressed) std::fprintf(o_.out, "could not press %s: %s\n", path, pressed.reason.c_str());
        settle(6);
        return static_cast<bool>(pressed);
    }

    const Options& o_;
    plat::SceneManager& scenes_;
    plat::headless::FrameDriver& driver_;
    int frames_ = 0;
};

}  // namespace

int run(const Options& options) {
    plat::Engine& engine = plat::Engine::current();
    plat::headless::FrameDriver driver(engine);
    Walk walk(options, engine.scenes(), driver);
    return walk.run();
}

}  // namespace ModeTour
