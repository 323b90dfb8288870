#pragma once
// The display records of the packs, read from data/packs.json: name, description, picture and
// sale badge of each pack, in the order the pack offer dialog pages through them. Record 2 is
// the all-heroes pack.
#include <string>
#include <string_view>
#include <vector>

#include "core/LocalPriceInapp.h"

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
    // The first record's sale percentage truncated toward zero; 0 without a record.
    int GetScalePack(LocalPriceInapp::KEY_INAPP pack) const;

    static constexpr std::string_view kFile = "packs.json";

    // Reads and checks a pack table (known pack names, every member a text but valueSale, a
    // number, -1 when absent; record 2 the all-heroes pack); throws plat::DataError naming
    // the file, the entry and the member at fault.
    static ShopDatabase load(const std::string& path);
    // The game's pack records, read from the content folder on first use.
    static const ShopDatabase& current();
};
