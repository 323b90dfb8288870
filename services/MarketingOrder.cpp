/*
 * Gathers the home screen's interface into two lists and switches them together through one flag.
 * Build puts the component on the home menu's object and fills both lists; SetOnOff walks them on
 * each use, and ofHome finds the component again through the root manager.
 */
#include "services/MarketingOrder.h"

#include "core/RootManager.h"
#include "menus/HomeMenu.h"
#include "menus/HomeScene.h"
#include "menus/TopMenu.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"

void MarketingOrder::SetOnOff() {
    // Flipped before the loops, so both lists follow the new state.
    _isActiveUI = !_isActiveUI;
    for (const plat::Ref<plat::GameObject>& object : uiObjects)
        if (plat::GameObject* o = object.get()) o->setActive(_isActiveUI);
    for (const plat::Ref<plat::ui::CanvasGroup>& group : canvasRenderers)
        if (plat::ui::CanvasGroup* g = group.get()) g->setAlpha(_isActiveUI ? 1.f : 0.f);
}

void MarketingOrder::Build(HomeScene& scene) {
    HomeMenu& home = *scene.home;
    auto& order = home.gameObject().addComponent<MarketingOrder>();
    for (const plat::Ref<plat::ui::Button>& button : {home.btn_heros, home.btn_shop, home.btn_spin, home.btn_reward,
                                                      home.btn_quest, home.btn_achiment, home.btn_gift, home.btn_start})
        if (plat::ui::Button* b = button.get()) order.uiObjects.emplace_back(&b->gameObject());
    // What the home screen shows or hides by itself is faded instead, so it keeps its state.
    auto fade = [&order](plat::GameObject* object) {
        // A pack offer without a cell arrives here as null and is left out.
        if (!object) return;
        // A group already on the object is reused, so SetOnOff overwrites its alpha.
        plat::ui::CanvasGroup* group = object->getComponent<plat::ui::CanvasGroup>();
        if (!group) group = &object->addComponent<plat::ui::CanvasGroup>();
        order.canvasRenderers.emplace_back(group);
    };
    for (const HomeMenu::PackOffer& offer : home.packOffers) fade(offer.cell.get());
    if (plat::ui::Button* b = home.btn_removeads.get()) fade(&b->gameObject());
    if (TopMenu* top = TopMenu::Instance()) fade(&top->gameObject());
}

MarketingOrder* MarketingOrder::ofHome() {
    RootManager* root = RootManager::Instance();
    HomeMenu* home = root ? root->mHomeMenu.get() : nullptr;
    // Also null when Build has not run for this menu.
    return home ? home->gameObject().getComponent<MarketingOrder>() : nullptr;
}
