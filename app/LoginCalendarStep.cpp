/*
 * Moves the home screen's opening dialogs along by one step per call. It looks for the calendar
 * first, then the hero unlock dialog, then the reward popup, and handles the first one it finds
 * up. It keeps no state between calls, so the caller must run frames in between and call again
 * while the result is true.
 */
#include "app/LoginCalendarStep.h"

#include <string>

#include "core/DialogManager.h"
#include "core/RootManager.h"
#include "core/Utils.h"
#include "menus/HomeMenu.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiQuery.h"
#include "rewards/DailyDatabase.h"
#include "rewards/DailyRewardDialog.h"
#include "rewards/DialogUnlockCharacter.h"
#include "rewards/ResutlsDialog.h"

namespace {

bool up(const plat::Component* c) { return c && c->gameObject().activeInHierarchy(); }

bool press(std::FILE* out, const char* path) {
    const plat::ui::PressResult pressed = plat::ui::press(path);
    if (!pressed) std::fprintf(out, "could not press %s: %s\n", path, pressed.reason.c_str());
    return static_cast<bool>(pressed);
}

}  // namespace

bool LoginCalendarStep::next(std::FILE* out, const std::function<void(const char* screen)>& seen) {
    RootManager* root = RootManager::Instance();
    HomeMenu* home = root ? root->GetHomeMenu() : nullptr;
    DailyRewardDialog* daily = home ? home->dailyRewardDialog.get() : nullptr;
    if (up(daily)) {
        const plat::ui::Button* claim = daily->btn_claim.get();
        // A calendar without a usable Claim button ends the sequence, so the caller does not wait
        // on it.
        if (!claim || !claim->interactable()) return false;
        // Read before the press so both messages speak of the same day: index 6 prints "6 of 14
        // days claimed", then "day 7 claimed, a hero day".
        const int index = Utils::GetDataInt(DailyRewardDialog::DAILY_REWARD_KEY_INDEX, 0);
        std::fprintf(out, "login calendar: shown, %d of 14 days claimed; Claim\n", index);
        if (!press(out, "DailyRewardDialog/Box/btn_claim")) return false;
        const bool hero = index == 6 || index == 13;
        std::fprintf(out, "login calendar: day %d claimed%s\n", index + 1, hero ? ", a hero day" : "");
        return true;
    }
    DialogManager* manager = DialogManager::Instance();
    if (DialogUnlockCharacter* hero = manager ? manager->unlockCharacter.get() : nullptr; hero && hero->isShown()) {
        // The dialog is up but its button is not ready: nothing is pressed, and true asks for
        // another call.
        if (!up(hero->btn_confirm.get()) || !hero->btn_confirm->interactable()) return true;
        std::fprintf(out, "hero unlocked: %s; Confirm\n", characterStateName(hero->characterStateBuy).data());
        hero->Cofirm();
        return true;
    }
    ResutlsDialog* popup = ResutlsDialog::Instance();
    if (!up(popup)) return false;
    if (!up(popup->btn_nothanks.get())) {  // its button shows after the video offer's wait
        if (seen) seen("reward popup: its video offer");
        return true;
    }
    if (seen) seen("reward popup: its offer ran out");
    // Amounts of zero or below print as 0.
    std::fprintf(out, "reward popup: No thanks takes %d coins, %d gems\n", popup->coinUn > 0 ? popup->coinUn : 0,
                 popup->gemsUn > 0 ? popup->gemsUn : 0);
    // A failed press is printed but still returns true, so the next call tries again.
    press(out, "ResutlsDialog/Reward/btn_nothanks");
    return true;
}
