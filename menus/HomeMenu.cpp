#include "menus/HomeMenu.h"

#include "core/DataUtils.h"
#include "core/RootManager.h"
#include "core/Utils.h"
#include "menus/TopMenu.h"
#include "platform/app/Log.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"

void HomeMenu::onEnable() {
    if (RootManager* root = RootManager::Instance()) root->mHomeMenu = this;
}

void HomeMenu::onDisable() {
    if (RootManager* root = RootManager::Instance(); root && root->mHomeMenu == this) root->mHomeMenu = nullptr;
}

void HomeMenu::onStart() {
    RootManager* root = RootManager::Instance();
    if (root && root->mHomeMenu) root->InitDataCharacter();
    int back = DataUtils::keyPopup_Back;
    if (back >= 1 && back <= 4) {
        // The mode screens reopen here once they exist.
        DataUtils::keyPopup_Back = -1;
    } else if (back != 0) {
        DataUtils::keyPopup_Back = -1;
    }
    if (!Utils::GetDataBool("Tutorial", false)) {
        if (TopMenu* top = TopMenu::Instance()) top->Hide();
        wentToTutorial_ = true;
        if (root) root->LoadScene(2);
        return;
    }
    if (TopMenu* top = TopMenu::Instance()) {
        top->Show();
        top->setCoin();
        top->setGem();
    }
}

void HomeMenu::HidePackage(LocalPriceInapp::KEY_INAPP typeInapp) {
    for (PackOffer& offer : packOffers)
        if (offer.pack == typeInapp) {
            if (auto* cell = offer.cell.get()) cell->setActive(false);
            plat::Log::info("HidePackage HOME: ", LocalPriceInapp::name(typeInapp));
            return;
        }
}

void HomeMenu::HidePackageHome() {
    for (PackOffer& offer : packOffers)
        if (auto* cell = offer.cell.get()) cell->setActive(false);
    if (auto* gift = btn_gift.get()) gift->setInteractable(false);
    if (auto* dot = noti_gift.get()) dot->setActive(false);
}
