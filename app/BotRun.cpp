/*
 * Reaches the mode panels through the root manager and home menu, checking each link.
 */
#include "app/BotRun.h"

#include "core/RootManager.h"
#include "menus/HomeMenu.h"

ModeManagerUI* BotRun::modePanels() {
    RootManager* root = RootManager::Instance();
    HomeMenu* home = root ? root->mHomeMenu.get() : nullptr;
    return home ? home->modeManagerUI.get() : nullptr;
}
