#include "menus/TopMenu.h"

#include <string>

#include "core/DataUtils.h"
#include "core/RootManager.h"
#include "platform/app/Log.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "rewards/ShopManager.h"

void TopMenu::setCoin() {
    if (auto* t = txtCoin.get()) {
        t->setText(std::to_string(DataUtils::Coin.get()));
        plat::Log::info("TEXT COIN: ", t->text());
    }
}

void TopMenu::setGem() {
    if (auto* t = txtGem.get()) {
        t->setText(std::to_string(DataUtils::Gem.get()));
        plat::Log::info("TEXT GEM: ", t->text());
    }
}

void TopMenu::Show() { gameObject().setActive(true); }
void TopMenu::Hide() { gameObject().setActive(false); }

void TopMenu::SetDialog(Dialog<>* dialog, const std::string& titleTop, DataUtils::TypeBack tpBack) {
    _dialog = dialog;
    title = titleTop;
    typeBack = tpBack;
}

void TopMenu::ToHome() {
    if (title != key_Mode && title != key_select) {
        title = key_home;
        Show();
    }
    if (RootManager* root = RootManager::Instance()) root->NotificationChecked();
}

void TopMenu::ShopTo(int toTabCoin) {
    if (toTabCoin == indexTabShop) return;
    ShopManager* shop = ShopManager::Instance();
    SetDialog(shop, key_SHOP, DataUtils::TypeBack::DIALOG);
    indexTabShop = toTabCoin;
    if (!shop) return;
    shop->setTab(toTabCoin);
    if (!shop->gameObject().activeSelf()) shop->Show();
}

void TopMenu::Build(plat::GameObject& root) {
    root.addComponent<plat::ui::Canvas>().setSortingOrder(100);
    auto& menu = root.addComponent<TopMenu>();
    plat::GameObject* coin = plat::GameObject::createUI("txt_coin", &root);
    coin->rectTransform()->setAnchoredPosition({500, 500});
    menu.txtCoin = &coin->addComponent<plat::ui::Text>("0");
    plat::GameObject* gem = plat::GameObject::createUI("txt_gem", &root);
    gem->rectTransform()->setAnchoredPosition({750, 500});
    menu.txtGem = &gem->addComponent<plat::ui::Text>("0");
}
