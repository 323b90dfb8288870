#include "menus/ModeManagerUI.h"

#include "menus/HomeMenu.h"
#include "menus/HomeScene.h"
#include "platform/core/GameObject.h"

void ModeManagerUI::showMode() {}

void ModeManagerUI::Build(HomeScene& scene) {
    scene.home->modeManagerUI = &scene.modeCanvas->addComponent<ModeManagerUI>();
}
