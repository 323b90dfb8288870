/*
 * Plays one versus match through the real screens: picks a hero for the player, looks at a locked
 * hero's dialog, picks one for the CPU, takes the attack boost, fights with the bot and checks
 * that the select screen comes back. Each stage needs the one before it, so most failures end the
 * run at once with 1. The picks are read back from DataUtils for printing, which shows what the
 * screens stored and not what the walk meant to choose.
 */
#include "app/VersusRun.h"

#include <string>

#include "app/BotFight.h"
#include "app/BotRun.h"
#include "app/PlayerBot.h"
#include "core/CharacterState.h"
#include "core/DataUtils.h"
#include "core/DialogManager.h"
#include "core/IndexInformation.h"
#include "core/RootManager.h"
#include "menus/DialogPowerUp.h"
#include "menus/HomeMenu.h"
#include "menus/ModeManagerUI.h"
#include "menus/VersusManagerUI.h"
#include "platform/core/GameObject.h"
#include "platform/ui/ScrollList.h"
#include "platform/ui/UiQuery.h"
#include "skills/CombatantBuilder.h"

namespace VersusRun {
namespace {

// Joins the names with commas, the separator being left out while the text is still empty; an
// empty team gives "nobody".
std::string names(const std::vector<CharacterState>& team) {
    if (team.empty()) return "nobody";
    std::string out;
    for (CharacterState s : team) out += (out.empty() ? "" : ", ") + characterStateName(s);
    return out;
}

class Run : public BotRun {
public:
    explicit Run(const Options& o) : BotRun(o) {}

    int run() {
        if (!walk_.home()) return 1;
        if (!walk_.press("HomeCanvas/btn_start") || !walk_.press("SelectModeCanvas/tabVersus") ||
            !walk_.press("SelectModeCanvas/btn_Next"))
            return 1;
        VersusManagerUI* v = panel();
        if (!v || !v->gameObject().activeInHierarchy()) {
            std::fprintf(walk_.out(), "the versus select did not open\n");
            return 1;
        }
        std::fprintf(walk_.out(), "versus select: %zu heroes in the grid\n", v->listHeros.size());
        // The first hero in grid order that is a real entry, available to the player and buildable
        // for a fight. Availability alone is not enough, because the match is actually fought.
        const IndexInformation* mine = nullptr;
        for (const IndexInformation* r : v->listHeros)
            if (r->id != CharacterState::None && VersusManagerUI::Available(*r) &&
                Base::CombatantBuilder::canBuild(r->id)) {
                mine = r;
                break;
            }
        if (!mine) {
            std::fprintf(walk_.out(), "no owned hero can fight\n");
            return 1;
        }
        // The tap comes before the pick button, which confirms the selection and moves the screen
        // on to the CPU side.
        if (!tap(*v, mine->id) || !walk_.press("VersusManagerUI/btn_pick")) return 1;
        std::fprintf(walk_.out(), "player pick: %s; the CPU side starts on %s\n",
                     names(DataUtils::characterStates).c_str(), names(DataUtils::enemyStates).c_str());
        // A locked hero opens the locked-hero dialog; no thanks closes it.
        const IndexInformation* lockedHero = nullptr;
        // Both heroes are found in one pass, each keeping its first match. The CPU's hero must
        // meet the same conditions as the player's and be a different entry.
        const IndexInformation* theirs = nullptr;
        for (const IndexInformation* r : v->listHeros) {
            if (!lockedHero && !VersusManagerUI::Available(*r)) lockedHero = r;
            if (!theirs && r != mine && r->id != CharacterState::None && VersusManagerUI::Available(*r) &&
                Base::CombatantBuilder::canBuild(r->id))
                theirs = r;
        }
        if (lockedHero) {
            // Done before the CPU pick and closed again, so the dialog is out of the way when the
            // next cell is tapped. With no locked hero in the grid the step is skipped.
            if (!tap(*v, lockedHero->id)) return 1;
            std::fprintf(walk_.out(), "locked hero %s: \"%s\"\n", characterStateName(lockedHero->id).c_str(),
                         plat::ui::shownText("UnlockCharacterVersus/Panel/txt_mess").value_or("no dialog").c_str());
            walk_.hold();
            if (!walk_.press("UnlockCharacterVersus/Panel/btn_nothanks")) return 1;
        }
        // If no second hero qualifies, the CPU side keeps the one it started on.
        if (theirs && !tap(*v, theirs->id)) return 1;
        std::fprintf(walk_.out(), "CPU pick: %s\n", names(DataUtils::enemyStates).c_str());
        walk_.hold();
        if (!walk_.press("VersusManagerUI/btn_Fight")) return 1;
        DialogManager* dialogs = DialogManager::Instance();
        // Fight in the select screen leads to this dialog, not to the match; the match starts from
        // the dialog's own Fight button.
        plat::GameObject* boosts = dialogs ? dialogs->dialogPowerUp.get() : nullptr;
        if (!boosts || !boosts->activeInHierarchy()) {
            std::fprintf(walk_.out(), "the boost dialog did not open\n");
            return 1;
        }
        std::fprintf(walk_.out(), "Fight: %s against %s; the boost dialog is open\n",
                     names(DataUtils::characterStates).c_str(), names(DataUtils::enemyStates).c_str());
        if (!walk_.press("DialogPowerUp/Panel/btn_30ATK")) return 1;
        // Waits for the stored flag, for at most 600 frames, instead of a fixed pause. Running out
        // of time is printed as "not taken" and the match goes ahead without the boost.
        for (int i = 0; i < 60 * 10 && !DataUtils::IsFight30ATKVesus.get(); ++i) walk_.step();
        std::fprintf(walk_.out(), "boost +30%% attack: %s\n",
                     DataUtils::IsFight30ATKVesus.get() ? "taken" : "not taken");
        walk_.hold();
        // Read while the dialog is still up, and printed only once the press has succeeded.
        const std::string event = DialogPowerUp::PlayEvent();
        if (!walk_.press("DialogPowerUp/Panel/btn_Fight")) return 1;
        std::fprintf(walk_.out(), "the fight starts (%s)\n", event.c_str());
        // The callback receives the result and holds the screen for a person watching. Losing is
        // not a failure: played says only whether the match was carried through.
        const bool played = BotFight::play(walk_, bot_, [this](bool won) {
            std::fprintf(walk_.out(), "fight over: %s; the end panel's menu goes home\n", won ? "won" : "lost");
            walk_.hold();
        });
        if (!played || !walk_.untilHome()) return 1;
        // The panel is looked up again because the home scene was loaded anew after the fight; the
        // pointer from before belongs to the earlier scene.
        v = panel();
        const bool reopened = v && v->gameObject().activeInHierarchy();
        std::fprintf(walk_.out(), "home: the versus select %s%s\n", reopened ? "reopened" : "was not reopened",
                     reopened && !VersusManagerUI::isSelectCPU.get() ? " in player pick" : "");
        walk_.hold();
        // The result rests on the select screen being up again; which side it is picking for
        // affects only the printed line.
        return reopened ? 0 : 1;
    }

private:
    // Scrolls hero's row into view and taps its cell.
    bool tap(VersusManagerUI& v, CharacterState hero) {
        // Callers pass ids taken from listHeros, so the search ends on a match.
        int i = 0;
        while (i < static_cast<int>(v.listHeros.size()) && v.listHeros[static_cast<size_t>(i)]->id != hero) ++i;
        // Integer division rounds down to the start of the row. If a row held 5 cells, hero 7
        // would be in row 1 with first 5, giving the path "Cell 5 to 9/Hero2".
        const int first = i / VersusManagerUI::kCellsPerRow * VersusManagerUI::kCellsPerRow;
        if (plat::ui::ScrollList* list = v.vScroller.get()) list->jumpToDataIndex(i / VersusManagerUI::kCellsPerRow);
        // Gives the list two frames after the jump before the cell is looked up by its path.
        walk_.settle(2);
        const std::string path = "Cell " + std::to_string(first) + " to " +
                                 std::to_string(first + VersusManagerUI::kCellsPerRow - 1) + "/Hero" +
                                 std::to_string(i - first);
        return walk_.press(path.c_str());
    }
    static VersusManagerUI* panel() {
        ModeManagerUI* modes = modePanels();
        return modes ? modes->versusManager.get() : nullptr;
    }
};

}  // namespace

int run(const Options& options) { return BotRun::play<Run>(options); }

}  // namespace VersusRun
