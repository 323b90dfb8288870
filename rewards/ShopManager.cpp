#include "rewards/ShopManager.h"

#include "platform/core/GameObject.h"

void ShopManager::SetPackageHide(LocalPriceInapp::KEY_INAPP keyPackage, bool isShow) {
    for (PackCell& c : packCells)
        if (c.pack == keyPackage) {
            if (auto* cell = c.cell.get()) cell->setActive(isShow);
            return;
        }
}
