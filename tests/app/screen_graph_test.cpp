// Over every screen the every-screen walk reaches: each dialog a player can open there (the
// coin and gem counters, the settings, the home screen's spin and shop buttons) closes every way
// it can be closed (its close button, the bar's back button, the device back key) back onto the
// very screen it was opened over, and from there a way back is left. While the dialog is up, no
// button of the screens under it takes a press.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "../menus/screen_look.h"
#include "app/EveryScreenWalk.h"
#include "core/Utils.h"
#include "menus/HomeMenu.h"
#include "platform/core/GameObject.h"
#include "platform/ui/BackKey.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiQuery.h"
#include "walk_fixture.h"

namespace {

using gametest::ScreenLook;

struct Opener {
    const char* name;
    const char* button;
    const char* closeButton;  // the dialog's own close button, when it has one
};
const Opener kOpeners[] = {
    {"coins", "TopMenu/Bar/btn_Coin", nullptr},
    {"gems", "TopMenu/Bar/btn_Gem", nullptr},
    {"settings", "TopMenu/Bar/btn_setting", "SettingDialog/Panel/btn_close"},
    {"spin", "HomeCanvas/btn_spin", "SpinManager/Panel/btn_Close"},
    {"shop", "HomeCanvas/btn_shop", nullptr},
};
constexpr const char* kBarBack = "TopMenu/Bar/btn_back";

class ScreenGraph : public gametest::WalkFixture {
protected:
    void settleFrames() { settle(6); }

    // From here a player can go back: the bar's back button can be pressed, or the device
    // back key closes the top dialog, or (on the bare home screen) it opens the quit panel; in
    // a fight it pauses it (its pause panel leads home).
    static bool wayBack() {
        if (plat::ui::canPress(kBarBack) || plat::ui::canPress("Canvas/btn_pause")) return true;
        const DialogManager* dialogs = DialogManager::Instance();
        if (const Dialog<>* top = dialogs ? dialogs->GetTopDialog() : nullptr) return top->usingBack;
        return plat::ui::isShown("HomeCanvas") && !plat::ui::isShown("SelectModeCanvas") &&
               !plat::ui::isShown("ModeCanvas");
    }

    // Opens each dialog from the screen with its button and closes it each way; every close
    // must give back the screen exactly as the player saw it when it came up. The first close
    // that does not ends the screen's probe (what follows would only repeat it).
    // The buttons of the home scene's screens (not the bar's) a player can press now, by path.
    static std::vector<std::string> pressableOnScreens() {
        std::vector<std::string> paths;
        const HomeMenu* home = HomeFixture::home();
        if (!home) return paths;
        std::vector<plat::ui::Button*> buttons;
        home->gameObject().getComponentsInChildren<plat::ui::Button>(buttons);
        for (const plat::ui::Button* b : buttons) {
            std::string path;
            for (const plat::GameObject* o = &b->gameObject(); o; o = o->parent())
                path = o->name() + (path.empty() ? "" : "/" + path);
            if (plat::ui::canPress(path)) paths.push_back(path);
        }
        return paths;
    }

    void probe(const std::string& screen) {
        const ScreenLook shown = ScreenLook::now();
        const std::vector<std::string> under = pressableOnScreens();
        if (!wayBack()) failures.push_back(screen + ": no way back");
        enum Way { CloseButton, BarBack, BackKey };
        for (const Opener& o : kOpeners)
            for (Way way : {CloseButton, BarBack, BackKey}) {
                if (!plat::ui::canPress(o.button)) break;
                ASSERT_TRUE(plat::ui::press(o.button));
                settleFrames();
                const ScreenLook open = ScreenLook::now();
                if (open.dialog == shown.dialog) break;  // nothing new opened (the shop on its tab)
                // The dialog covers the screen: nothing of it takes a press meanwhile.
                for (const std::string& path : under)
                    if (plat::ui::canPress(path))
                        failures.push_back(screen + ", " + o.name + " open: " + path + " can be pressed under it");
                std::string how;
                if (way == CloseButton && o.closeButton && plat::ui::canPress(o.closeButton)) {
                    how = "its close button";
                    plat::ui::press(o.closeButton);
                } else if (way == BarBack && plat::ui::canPress(kBarBack)) {
                    how = "the bar's back";
                    plat::ui::press(kBarBack);
                } else {
                    // The back key closes every dialog; it stands in for a way the dialog lacks.
                    how = way == BackKey ? "the back key" : "the back key (no other way)";
                    plat::ui::BackKey::press();
                }
                settleFrames();
                ++probes;
                const std::string what = screen + ", " + o.name + " closed with " + how;
                const ScreenLook after = ScreenLook::now();
                if (!(after == shown)) {
                    std::ostringstream text;
                    text << what << ": was " << shown << ", now " << after;
                    failures.push_back(text.str());
                    return;
                }
                if (!wayBack()) {
                    failures.push_back(what + ": no way back");
                    return;
                }
            }
    }

    std::vector<std::string> failures;
    int probes = 0;
};

TEST_F(ScreenGraph, EveryDialogClosesBackOntoTheScreenItWasOpenedOverEveryWay) {
    Utils::SetDataBool(HomeMenu::kTutorialKey, true);
    Utils::SetDataBool(HomeMenu::kInstallKey, true);
    EveryScreenWalk::Options options;
    std::vector<std::string> screens;
    options.onScreen = [this, &screens](const char* screen) {
        screens.emplace_back(screen);
        probe(screen);
    };
    int rc = -1;
    const std::string text = transcript(EveryScreenWalk::run, options, &rc);
    EXPECT_EQ(rc, 0) << text;
    EXPECT_GE(screens.size(), 15u) << text;
    EXPECT_GT(probes, 0);
    std::string all;
    for (const std::string& f : failures) all += "\n  " + f;
    EXPECT_TRUE(failures.empty()) << failures.size() << " dialogs did not close back:" << all;
}

}  // namespace
