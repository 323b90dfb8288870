#include "rewards/ShopDatabase.h"

#include "core/DataUtils.h"

namespace {
ShopDatabase makeDefault() {
    using P = LocalPriceInapp::KEY_INAPP;
    ShopDatabase db;
    auto add = [&db](P pack, const char* en, const char* vi, const char* desEn, const char* desVi, float sale) {
        db.shopEmpties.push_back({pack, en, vi, desEn, desVi, "pack_" + LocalPriceInapp::child(pack), sale});
    };
    add(P::removeads, "No ads", "Không QC", "No more ads between fights, and 300 gems.",
        "Không còn quảng cáo giữa các trận, và 300 ngọc.", -1.f);
    add(P::convenit_pack, "Bundle", "Gói tiện lợi", "150000 coins and 1200 gems.", "150000 xu và 1200 ngọc.", 50.f);
    add(P::Megaheros_pack, "All heroes", "Tất cả", "Every hero you can buy, at once.",
        "Mọi anh hùng có thể mua, ngay lập tức.", 70.f);
    const P heroPacks[] = {P::Daeful_pack, P::Spooder_pack, P::Chieftain_pack, P::Thumder_pack, P::Steelman_pack,
                           P::Gigas_pack,  P::Lori_pack,    P::Warwolf_pack,   P::Natos_pack,   P::Stran_pack,
                           P::Pardus_pack, P::Eagle_pack,   P::Karol_pack,     P::Natashie_pack};
    for (P pack : heroPacks) {
        std::string name = LocalPriceInapp::name(pack);
        name = name.substr(0, name.find('_'));  // "Daeful_pack": "Daeful"
        db.shopEmpties.push_back({pack, name, name, "Three forms of one hero.", "Ba dạng của một anh hùng.",
                                  "pack_" + LocalPriceInapp::child(pack), 30.f});
    }
    return db;
}
}  // namespace

const ShopEmpties* ShopDatabase::Find(LocalPriceInapp::KEY_INAPP pack) const {
    for (const ShopEmpties& r : shopEmpties)
        if (r.type_inap == pack) return &r;
    return nullptr;
}

std::string ShopDatabase::GetNamePack(LocalPriceInapp::KEY_INAPP pack) const {
    const ShopEmpties* r = Find(pack);
    if (!r) return {};
    return DataUtils::typeLaguage.get() == DataUtils::LAGUAGE::ENG ? r->namePack : r->nameViPack;
}

const ShopDatabase& ShopDatabase::current() {
    static const ShopDatabase db = makeDefault();
    return db;
}
