#pragma once
// The display records of the packs: name, description and sale badge of each pack, in the
// order the pack offer dialog pages through them. Record 2 is the all-heroes pack.
#include <string>
#include <vector>

#include "rewards/LocalPriceInapp.h"

struct ShopEmpties {
    LocalPriceInapp::KEY_INAPP type_inap = LocalPriceInapp::KEY_INAPP::NODE;
    std::string namePack;
    std::string nameViPack;
    std::string desPack;
    std::string desViPack;
    std::string avatar;
    float valueSale = -1.f;
};

class ShopDatabase {
public:
    std::vector<ShopEmpties> shopEmpties;

    // The first record of that pack, or null.
    const ShopEmpties* Find(LocalPriceInapp::KEY_INAPP pack) const;
    // The first record's name in the current language; empty when the pack has no record.
    std::string GetNamePack(LocalPriceInapp::KEY_INAPP pack) const;

    // The game's pack records.
    static const ShopDatabase& current();
};
