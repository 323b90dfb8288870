#pragma once
// The shop dialog. For now the part the game state calls: which tab is shown, and switching a
// pack's offer cell off once the pack can no longer be bought.
#include <vector>

#include "core/Dialog.h"
#include "platform/core/Ref.h"
#include "rewards/LocalPriceInapp.h"

class ShopManager : public Dialog<ShopManager> {
public:
    struct PackCell {
        LocalPriceInapp::KEY_INAPP pack = LocalPriceInapp::KEY_INAPP::NODE;
        plat::Ref<plat::GameObject> cell;
    };
    std::vector<PackCell> packCells;
    int currentTab = 0;  // 0 packs, 1 coins, 2 gems, 3 free rewards

    // Switches the first cell of that pack on or off; nothing without such a cell.
    void SetPackageHide(LocalPriceInapp::KEY_INAPP keyPackage, bool isShow);
    void setTab(int tab) { currentTab = tab; }
};
