#pragma once
// What a player sees of the menus at a glance: which screen is up, the top bar's title, whether
// the bar and its back button are shown (and the back button can be pressed), the dialog on
// top. Two looks compare equal when the player could not tell them apart.
#include <ostream>
#include <string>

#include "core/DialogManager.h"
#include "menus/TopMenu.h"
#include "platform/ui/UiQuery.h"

namespace gametest {

struct ScreenLook {
    std::string screen;  // the shown screens, '+'-joined
    std::string title;   // the bar's title as shown ("" when its title is hidden)
    bool bar = false;    // the bar is shown
    bool back = false;   // its back button is shown
    std::string dialog;  // the top dialog of the stack ("" for none)

    bool operator==(const ScreenLook&) const = default;

    static ScreenLook now() {
        ScreenLook look;
        // The home canvases and the mode panels, in the order they stack.
        for (const char* s : {"HomeCanvas", "SelectModeCanvas", "ModeCanvas/StoryManager", "ModeCanvas/VersusManagerUI",
                              "ModeCanvas/TournamentManagerUI", "ModeCanvas/HeroesSelectedManager", "ResultStoryDialog",
                              "DialogPowerUp", "UnlockCharacterVersus"})
            if (plat::ui::isShown(s)) look.screen += (look.screen.empty() ? "" : "+") + std::string(s);
        const TopMenu* top = TopMenu::Instance();
        look.bar = top && top->isShown();
        look.back = top && top->isBackShown();
        if (top && plat::ui::isShown("TopMenu/Bar/RootTitle")) look.title = top->shownTitle();
        if (const DialogManager* dialogs = DialogManager::Instance())
            if (const Dialog<>* d = dialogs->GetTopDialog()) look.dialog = d->gameObject().name();
        return look;
    }
};

inline std::ostream& operator<<(std::ostream& out, const ScreenLook& l) {
    return out << "{screen '" << l.screen << "', title '" << l.title << "', bar " << l.bar << ", back " << l.back
               << ", dialog '" << l.dialog << "'}";
}

}  // namespace gametest
