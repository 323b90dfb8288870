/*
 * Turns the pack table into checked records and answers lookups on them by pack. Loading checks
 * each row as it is read and the table as a whole afterwards, so a caller gets a complete database
 * or an error. The shared copy is built on first request and kept in a process-wide slot for later
 * ones.
 */
#include "rewards/ShopDatabase.h"

#include <memory>

#include "core/DataUtils.h"
#include "core/TableReader.h"
#include "platform/app/Application.h"
#include "platform/app/Statics.h"

namespace {
using Pack = LocalPriceInapp::KEY_INAPP;

constexpr size_t kMegaRecord = 2;

plat::ProcessStatic<std::shared_ptr<const ShopDatabase>> gCurrent{};
}  // namespace

ShopDatabase ShopDatabase::load(const std::string& path) {
    TableReader table(path);
    TableReader::Entry top = table.top();
    const nlohmann::json& rows = top.array("packs");
    top.finish();
    ShopDatabase db;
    for (size_t i = 0; i < rows.size(); ++i) {
        TableReader::Entry e = table.entry(rows, i, "packs");
        ShopEmpties r;
        const std::string name = e.text("type_inap");
        e.setId(name);
        const std::optional<Pack> pack = LocalPriceInapp::parse(name);
        // NODE is refused like an unknown name, since it is the value a record holds before any
        // pack is set.
        if (!pack || *pack == Pack::NODE) e.fail("type_inap", "unknown pack \"" + name + "\"");
        r.type_inap = *pack;
        r.namePack = e.text("namePack");
        r.nameViPack = e.text("nameViPack");
        r.desPack = e.text("desPack");
        r.desViPack = e.text("desViPack");
        r.avatar = e.text("avatar");
        r.valueSale = e.number("valueSale", -1.f);
        e.finish();
        db.shopEmpties.push_back(std::move(r));
    }
    // The all-heroes grant names its pack by record 2.
    if (db.shopEmpties.size() <= kMegaRecord)
        table.fail("packs: at least three records are needed (entry 2 is the Megaheros_pack record), found " +
                   std::to_string(db.shopEmpties.size()));
    if (db.shopEmpties[kMegaRecord].type_inap != Pack::Megaheros_pack) {
        TableReader::Entry mega = table.entry(rows, kMegaRecord, "packs");
        mega.setId(LocalPriceInapp::name(db.shopEmpties[kMegaRecord].type_inap));
        mega.fail("type_inap", "entry 2 must be the Megaheros_pack record");
    }
    return db;
}

// The pointer leads into shopEmpties, so it holds only while that vector is left unchanged.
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

int ShopDatabase::GetScalePack(LocalPriceInapp::KEY_INAPP pack) const {
    const ShopEmpties* r = Find(pack);
    // A sale of 49.9 gives 49; a record whose sale is absent gives its default -1, not the 0 of a
    // missing record.
    return r ? static_cast<int>(r->valueSale) : 0;
}

const ShopDatabase& ShopDatabase::current() {
    std::shared_ptr<const ShopDatabase>& held = gCurrent.get();
    // If load throws, held stays empty and the next call reads the file again.
    if (!held)
        held = std::make_shared<const ShopDatabase>(load(plat::Application::contentPath() + "/" + std::string(kFile)));
    return *held;
}
