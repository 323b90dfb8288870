#pragma once
// The game started up to its home scene, as a player reaches it, with helpers to look at the
// home screen's canvases and the top bar.
#include <string>

#include "../core/game_state_fixture.h"
#include "core/DataUtils.h"
#include "core/LoadingDialog.h"
#include "core/RootManager.h"
#include "core/Utils.h"
#include "menus/HomeMenu.h"
#include "menus/TopMenu.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/CanvasGroup.h"

namespace gametest {

class HomeFixture : public GameState {
protected:
    // Starts the game from the loading scene and waits until the home screen has started.
    // Unless loginCalendar is asked for, the player has taken the whole login calendar, so it
    // never comes up over the home screen.
    void bootHome(bool tutorialDone = true, bool loginCalendar = false) {
        if (tutorialDone) Utils::SetDataBool(HomeMenu::kTutorialKey, true);
        if (!loginCalendar) Utils::SetDataInt(HomeMenu::kDailyIndexKey, 14);
        engine().scenes().load(GameScenes::kLoading);
        waitForHome();
    }
    void waitForHome() {
        for (int i = 0; i < 3000; ++i) {
            driver().step();
            LoadingDialog* overlay = LoadingDialog::Instance();
            if (engine().scenes().activeScene().buildIndex == GameScenes::kHome && (!overlay || !overlay->isShowing()))
                break;
        }
        settle();
    }
    // Comes back to the home scene as after a fight.
    void reloadHome() {
        engine().scenes().load(GameScenes::kHomeName);
        settle();
    }
    void settle(int frames = 4) {
        for (int i = 0; i < frames; ++i) driver().step();
    }

    static HomeMenu* home() {
        RootManager* root = RootManager::Instance();
        return root ? root->mHomeMenu.get() : nullptr;
    }
    static TopMenu& top() { return *TopMenu::Instance(); }
    static bool visible(const plat::Ref<plat::ui::CanvasGroup>& group) {
        const plat::ui::CanvasGroup* g = group.get();
        return g && g->gameObject().activeInHierarchy() && g->alpha() > 0;
    }
    // Which of the three canvases is shown: "home", "select", "mode" (or several, or none).
    static std::string shownCanvas() {
        HomeMenu* h = home();
        if (!h) return "no home";
        std::string shown;
        auto add = [&shown](const char* name) { shown += (shown.empty() ? "" : "+") + std::string(name); };
        if (visible(h->homeCanvas)) add("home");
        if (visible(h->selectModeCanvas)) add("select");
        if (visible(h->modeCanvas)) add("mode");
        return shown.empty() ? "none" : shown;
    }
};

}  // namespace gametest
