/*
 * Runs the engine frame by frame for a walk and waits for screens by looking at the scene after
 * each frame. Frames all pass through step(), which counts them against the budget that timeLeft()
 * checks. Waiting loops stop at that budget, while settle() runs its full number regardless.
 */
#include "app/ScreenWalk.h"

#include "app/GameScenes.h"
#include "app/LoginCalendarStep.h"
#include "core/LoadingDialog.h"
#include "core/RootManager.h"
#include "menus/HomeMenu.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/time/Engine.h"
#include "platform/ui/BackKey.h"
#include "platform/ui/UiQuery.h"

// The options are copied but the scene manager is held by reference, so the engine has to outlive
// the walk.
ScreenWalk::ScreenWalk(const Options& options, int pressFrames)
    : options_(options),
      pressFrames_(pressFrames),
      scenes_(plat::Engine::current().scenes()),
      driver_(plat::Engine::current()) {}

bool ScreenWalk::home() {
    scenes_.load(GameScenes::kLoading);
    return untilHome();
}

bool ScreenWalk::untilHome() {
    const auto tutorialFirst = [this] {
        std::fprintf(options_.out, "the first run's tutorial comes first: run herofight once on this data folder\n");
        return false;
    };
    while (timeLeft()) {
        step();
        if (scenes_.activeScene().buildIndex == GameScenes::kTutorial) return tutorialFirst();
        const LoadingDialog* overlay = LoadingDialog::Instance();
        RootManager* root = RootManager::Instance();
        // A missing overlay counts as not showing. The scene index alone is not enough, since the
        // menu may not be set yet.
        if (scenes_.activeScene().buildIndex == GameScenes::kHome && root && root->mHomeMenu.get() &&
            (!overlay || !overlay->isShowing())) {
            settle(10);
            // A first run's home screen hands over to the tutorial at its start: none of its
            // buttons take a press while the tutorial's scene loads.
            if (root->mHomeMenu.get() && root->mHomeMenu->wentToTutorial()) return tutorialFirst();
            // A login calendar up at the start is claimed first, as a player does.
            const auto seen = [this](const char* screen) { reachedOnce(screen); };
            while (timeLeft() && LoginCalendarStep::next(options_.out, seen)) settle(20);
            return true;
        }
    }
    std::fprintf(options_.out, "the home scene was not reached\n");
    return false;
}

// Frames are settled after a failed press too, so a caller that carries on does so after the same
// pause.
bool ScreenWalk::press(const char* path) {
    const plat::ui::PressResult pressed = plat::ui::press(path);
    if (!pressed) std::fprintf(options_.out, "could not press %s: %s\n", path, pressed.reason.c_str());
    settle(pressFrames_);
    return static_cast<bool>(pressed);
}

void ScreenWalk::back() {
    plat::ui::BackKey::press();
    settle(pressFrames_);
}

void ScreenWalk::step() {
    driver_.step();
    ++frames_;
}

void ScreenWalk::settle(int frames) {
    for (int i = 0; i < frames; ++i) step();
}

// Accepts null, so callers can pass an Instance() result unchecked.
bool ScreenWalk::shown(const plat::Component* component) {
    return component && component->gameObject().activeInHierarchy();
}
