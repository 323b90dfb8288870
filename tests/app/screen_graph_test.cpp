// Over every screen the every-screen walk reaches: each dialog a player can open there (the
// coin and gem counters, the settings, the home screen's spin and shop buttons) closes every way
// it can be closed (its close button, the bar's back button, the device back key) back onto the
// very screen it was opened over, and from there a way back is left.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "../menus/screen_look.h"
#include "app/EveryScreenWalk.h"
#include "core/Utils.h"
#include "menus/HomeMenu.h"
#include "platform/ui/BackKey.h"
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

    void probe(const std::string& screen) {
        if (!wayBack()) failures.push_back(screen + ": no way back");
        for (const Opener& o : kOpeners)
            for (int way = 0; way < 3; ++way) {
                if (!plat::ui::canPress(o.button)) break;
                const ScreenLook before = ScreenLook::now();
                const std::string what = screen + ", " + o.name;
                ASSERT_TRUE(plat::ui::press(o.button));
                settleFrames();
                const ScreenLook open = ScreenLook::now();
                if (open.dialog == before.dialog) break;  // nothing new opened (the shop on its tab)
                std::string how;
                if (way == 0) {
                    if (!o.closeButton || !plat::ui::canPress(o.closeButton)) {
                        plat::ui::BackKey::press();  // closed again to try the next way
                        settleFrames();
                        continue;
                    }
                    how = "its close button";
                    plat::ui::press(o.closeButton);
                } else if (way == 1) {
                    if (!plat::ui::canPress(kBarBack)) {
                        plat::ui::BackKey::press();
                        settleFrames();
                        continue;
                    }
                    how = "the bar's back";
                    plat::ui::press(kBarBack);
                } else {
                    how = "the back key";
                    plat::ui::BackKey::press();
                }
                settleFrames();
                ++probes;
                const ScreenLook after = ScreenLook::now();
                if (!(after == before)) {
                    std::ostringstream text;
                    text << what << " closed with " << how << ": was " << before << ", now " << after;
                    failures.push_back(text.str());
                }
                if (!wayBack()) failures.push_back(what + " closed with " + how + ": no way back");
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
