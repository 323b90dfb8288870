/*
 * Has the linked home menu reload its packs at every enable.
 */
#include "menus/ReloadUtils.h"

#include "menus/HomeMenu.h"

void ReloadUtils::onEnable() {
    if (HomeMenu* home = homeMenu.get()) home->LoadPackage();
}
