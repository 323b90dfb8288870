#include "menus/SelectModeUI.h"

#include "menus/HomeScene.h"
#include "platform/core/GameObject.h"

void SelectModeUI::Build(HomeScene& scene) { scene.selectModeCanvas->addComponent<SelectModeUI>(); }
