#include "menus/HeroesSelectedManager.h"

#include "core/DialogLayout.h"
#include "menus/HomeMenu.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/ui/Image.h"

void HeroesSelectedManager::SetAbstractBehaviour(HomeMenu* home, plat::Behaviour* modeManager) {
    homeMenu = home;
    modeManagerUI = modeManager;
}

void HeroesSelectedManager::Show() { gameObject().setActive(true); }

void HeroesSelectedManager::Build(plat::GameObject& root) {
    root.rectTransform()->setSizeDelta({1920, 1080});
    root.addComponent<plat::ui::Image>("panel_hero_pick");
    root.setActive(false);
    root.addComponent<HeroesSelectedManager>();
}
