/*
 * Tours the game's modes from the home screen by pressing real buttons and printing what opens.
 * For each tab it goes through the mode screen to Next, names the panel that appears and reloads
 * the home scene before the next tab; the training tab also starts a fight. The spin and quest
 * dialogs follow, both opened from home. All presses, waits and output go through one ScreenWalk,
 * and failures are counted so that one bad screen does not stop the rest.
 */
#include "app/ModeTour.h"

#include <string>
#include <vector>

#include "app/GameScenes.h"
#include "core/DataUtils.h"
#include "core/MessengeDialog.h"
#include "core/RootManager.h"
#include "menus/HeroesSelectedManager.h"
#include "menus/HomeMenu.h"
#include "menus/ModeManagerUI.h"
#include "menus/StoryManager.h"
#include "menus/TopMenu.h"
#include "menus/TournamentManagerUI.h"
#include "menus/VersusManagerUI.h"
#include "platform/core/SceneManager.h"
#include "rewards/FortuneWheelManager.h"
#include "rewards/QuestManager.h"
#include "rewards/ResutlsDialog.h"
#include "rewards/SpinManager.h"

namespace ModeTour {
namespace {

// The path is what gets pressed; the name is printed, and run also compares it with "training" to
// decide whether to start a fight, so renaming that entry would skip the fight.
struct Tab {
    const char* path;
    const char* name;
};
constexpr Tab kTabs[] = {{"SelectModeCanvas/tabStory", "story"},
                         {"SelectModeCanvas/tabVersus", "versus"},
                         {"SelectModeCanvas/tabTournament", "tournament"},
                         {"SelectModeCanvas/tabTranining", "training"}};

// Null while there is no RootManager or it has no home menu; callers have to check.
HomeMenu* homeMenu() {
    RootManager* root = RootManager::Instance();
    return root ? root->mHomeMenu.get() : nullptr;
}

// The mode panel shown now, by its class name.
std::string shownPanel() {
    // The first panel found shown wins, so the order of the tests matters if two are up. The texts
    // "no mode panels" and "nothing" are matched in run as failures and must be changed in both
    // places.
    HomeMenu* home = homeMenu();
    ModeManagerUI* manager = home ? home->modeManagerUI.get() : nullptr;
    if (!manager) return "no mode panels";
    if (ScreenWalk::shown(manager->heroesSelectedManager))
        return "HeroesSelectedManager (back index " + std::to_string(manager->heroesSelectedManager->indexSelected) +
               ")";
    if (ScreenWalk::shown(manager->storyManager)) return "StoryManager";
    if (ScreenWalk::shown(manager->versusManager)) return "VersusManagerUI";
    if (ScreenWalk::shown(manager->tournament)) return "TournamentManagerUI";
    return "nothing";
}

class Walk {
public:
    explicit Walk(const Options& o) : walk_(o, 6) {}

    // Returns 0 when every part succeeded and 1 otherwise, however many failed. Losing the home
    // screen returns 1 at once, because every later part starts from there.
    int run() {
        if (!walk_.home()) return 1;
        int failures = 0;
        for (const Tab& tab : kTabs) {
            // The tab is pressed only if the start button worked, and a failure at either press or
            // at Next counts once for this tab.
            const bool onTab = walk_.press("HomeCanvas/btn_start") && walk_.press(tab.path);
            if (onTab) walk_.hold();  // the chosen tab with its rewards
            if (!onTab || !walk_.press("SelectModeCanvas/btn_Next")) {
                ++failures;
            } else {
                const std::string panel = shownPanel();
                const TopMenu* top = TopMenu::Instance();
                std::fprintf(walk_.out(), "mode %s: Next opens %s, top bar \"%s\" back %d\n", tab.name, panel.c_str(),
                             top ? top->title.c_str() : "?", top ? top->whenBackNoDialog : 0);
                if (panel == "nothing" || panel == "no mode panels") ++failures;
                walk_.hold();
                // Counted apart from the panel check above, so the training tab can add two
                // failures.
                if (std::string(tab.name) == "training" && !fightFromThePick()) ++failures;
            }
            // Done after a failed tab too, so the next one starts from a fresh home screen; it
            // also leaves the fight that training started.
            walk_.scenes().load(GameScenes::kHomeName);
            if (!walk_.untilHome()) return 1;
        }
        if (!spins()) ++failures;
        if (!quests()) ++failures;
        return failures == 0 ? 0 : 1;
    }

private:
    // The spin dialog from the home screen's spin button: one wheel turn to its prize.
    bool spins() {
        if (!walk_.press("HomeCanvas/btn_spin")) return false;
        walk_.settle(30);
        const SpinManager* spin = SpinManager::Instance();
        const bool open = ScreenWalk::shown(spin);
        std::fprintf(walk_.out(), "home spin: opens %s (frame %d)\n", open ? "SpinManager" : "nothing", walk_.frames());
        if (!open || !walk_.press("SpinManager/Panel/btn_free")) return false;
        const FortuneWheelManager* wheel = spin->fortuneWheel.get();
        while (wheel && wheel->_isStarted && walk_.timeLeft()) walk_.step();
        // A sector of 0 or more is a prize position; a negative one means there is no result to
        // print.
        if (wheel && wheel->sector >= 0)
            std::fprintf(walk_.out(), "spin: the wheel stops on sector %d\n", wheel->sector);
        else
            std::fprintf(walk_.out(), "spin: no turn (the free spin cools down and coins are short)\n");
        walk_.hold();
        // Leave as a player does: the prize popup (taking nothing), then the dialog.
        if (ResutlsDialog* popup = ResutlsDialog::Instance(); ScreenWalk::shown(popup)) popup->OnBackPressed();
        if (MessengeDialog* box = MessengeDialog::Instance(); ScreenWalk::shown(box)) box->OnBackPressed();
        walk_.settle(30);
        const bool closed = walk_.press("SpinManager/Panel/btn_Close");
        walk_.settle(30);
        // A turn that never started still passes. What fails is a missing wheel, one still turning
        // when the time ran out, or a close button that could not be pressed.
        return closed && wheel && !wheel->_isStarted;
    }
    // The quest dialog from the home screen's quest button: the daily tab, a claim when one is
    // ready, the achievement tab, then the close button.
    bool quests() {
        if (!walk_.press("HomeCanvas/btn_quest")) return false;
        walk_.settle(30);
        QuestManager* q = QuestManager::Instance();
        const bool open = ScreenWalk::shown(q);
        std::fprintf(walk_.out(), "home quests: opens %s (frame %d)\n", open ? "QuestManager" : "nothing",
                     walk_.frames());
        if (!open) return false;
        std::fprintf(walk_.out(), "quests: daily tab, %zu quests under the complete-all row\n", q->questEmpties.size());
        walk_.hold();
        // The rows are sorted claimable first: the first row is claimed when it can be.
        const RootManager* root = RootManager::Instance();
        // Returns false both when nothing is ready and when the press fails, so the caller treats
        // the two alike. The daily flag picks the readiness test, as quests and achievements are
        // checked by different RootManager calls.
        auto claimFirst = [&](const char* list, const std::vector<QuestEmpty*>& rows, bool daily) {
            if (rows.empty() || !root) return false;
            const QuestEmpty& first = *rows.front();
            const bool ready =
                daily ? root->isCheckedQuestComplete(first.idQuest) : root->isAchievementClaimable(first.idQuest);
            if (!ready) return false;
            // Cell 0 is the row of rows.front(), so the button pressed belongs to the entry just
            // tested. For the daily list the path is "scrollerQuest/Content/Cell 0/btn_claim".
            const std::string path = std::string(list) + "/Content/Cell 0/btn_claim";
            if (!walk_.press(path.c_str())) return false;
            const ResutlsDialog* popup = ResutlsDialog::Instance();
            // An offer of -1 means that no popup exists, as opposed to a real amount of 0.
            std::fprintf(walk_.out(), "quests: claims %s (the popup offers %d coins, %d gems)\n",
                         questTypeName(first.idQuest).c_str(), popup ? popup->coinUn : -1, popup ? popup->gemsUn : -1);
            walk_.hold();
            if (ResutlsDialog* p = ResutlsDialog::Instance(); ScreenWalk::shown(p)) p->OnBackPressed();
            walk_.settle(30);
            return true;
        };
        bool claimed = claimFirst("scrollerQuest", q->questEmpties, true);
        if (!walk_.press("QuestManager/Panel/TabAchiment")) return false;
        std::fprintf(walk_.out(), "quests: achievement tab, %zu achievements\n", q->achimemtEmpties.size());
        walk_.hold();
        // Achievements are tried only when no daily quest was claimed, so a tour makes at most one
        // claim.
        if (!claimed) claimed = claimFirst("scrollerAchinament", q->achimemtEmpties, false);
        if (!claimed) std::fprintf(walk_.out(), "quests: nothing to claim yet\n");
        const bool closed = walk_.press("QuestManager/Panel/btn_Close");
        walk_.settle(30);
        // Having nothing to claim is no failure; the result rests on the dialog closing.
        return closed && !ScreenWalk::shown(q);
    }
    // The hero pick's Fight: a training fight with the hero shown on the pick.
    bool fightFromThePick() {
        const HeroesSelectedManager* pick =
            homeMenu() ? homeMenu()->modeManagerUI->heroesSelectedManager.get() : nullptr;
        // Read before the press, while the pick is still on screen, to compare with the fight's
        // team afterwards.
        const CharacterState hero = pick ? pick->shownHero() : CharacterState::None;
        if (!walk_.press("HeroesSelectedManager/btn_fight")) return false;
        while (walk_.timeLeft() && walk_.scenes().activeScene().name != GameScenes::kInGameName) walk_.step();
        const auto& enemies = DataUtils::enemyStates.get();
        // The wait above also ends when time runs out, so the scene is checked again here.
        const bool started = walk_.scenes().activeScene().name == GameScenes::kInGameName;
        std::fprintf(walk_.out(), "training: Fight %s with %s against %s\n",
                     started ? "starts a fight" : "starts nothing", characterStateName(hero).data(),
                     enemies.empty() ? "nobody" : characterStateName(enemies.front()).data());
        walk_.hold();
        // The player's team must be exactly this one hero: a different hero or a team of three
        // fails even though a fight has started.
        return started && DataUtils::characterStates.get() == std::vector<CharacterState>{hero};
    }

    ScreenWalk walk_;
};

}  // namespace

// Each call builds its own Walk, so no failure count or screen state in it carries over from an
// earlier tour.
int run(const Options& options) {
    Walk walk(options);
    return walk.run();
}

}  // namespace ModeTour
