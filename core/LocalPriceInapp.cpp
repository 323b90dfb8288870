/*
 * Maps pack values to names and back, and hands out the purchase store that prices them. All
 * lookups rest on one name array indexed by the enum value. The store is created on the first call
 * to store() from the price file, and later calls share it.
 */
#include "core/LocalPriceInapp.h"

#include <array>
#include <map>

#include "core/TableReader.h"
#include "platform/app/Application.h"
#include "platform/app/Statics.h"
#include "platform/mobile/LocalPurchases.h"

namespace {

// The position of a name is its KEY_INAPP value: name() indexes with the value and parse() casts
// the index back. A new pack must therefore take the same place here as in the enum, and the array
// size must grow with it.
constexpr std::array<std::string_view, 43> kNames{
    "removeads",        "convenit_pack",      "Megaheros_pack", "Megaheros_pack_old",
    "Daeful_pack",      "Daeful_pack_old",    "Spooder_pack",   "Spooder_pack_old",
    "Chieftain_pack",   "Chieftain_pack_old", "Thumder_pack",   "Thumder_pack_old",
    "Steelman_pack",    "Steelman_pack_old",  "Gigas_pack",     "Gigas_pack_old",
    "Lori_pack",        "Lori_pack_old",      "Warwolf_pack",   "Warwolf_pack_old",
    "Natos_pack",       "Natos_pack_old",     "Stran_pack",     "Stran_pack_old",
    "Pardus_pack",      "Pardus_pack_old",    "Eagle_pack",     "Eagle_pack_old",
    "Karol_pack",       "Karol_pack_old",     "Natashie_pack",  "Natashie_pack_old",
    "handfull_of_coin", "bunch_of_coins",     "sack_of_coins",  "crate_of_coins",
    "handfull_of_gem",  "bunch_of_gem",       "sack_of_gem",    "crate_of_gem",
    "gomu_ssj_blue",    "gomu_ssj_blue_old",  "NODE",
};

plat::ProcessStatic<std::shared_ptr<plat::mobile::PurchaseStore>> gStore{};

// The local store's catalogue: every product's price, by the pack's name.
std::shared_ptr<plat::mobile::PurchaseStore> localStore() {
    TableReader table(plat::Application::contentPath() + "/" + std::string(LocalPriceInapp::kPricesFile));
    TableReader::Entry top = table.top();
    const nlohmann::json& rows = top.array("products");
    top.finish();
    std::map<std::string, std::string, std::less<>> prices;
    for (size_t i = 0; i < rows.size(); ++i) {
        TableReader::Entry e = table.entry(rows, i, "products");
        const std::string id = e.text("id");
        e.setId(id);
        // A row whose id is not an exact pack name stops the load, so a misspelt pack is reported
        // and not silently left without a price.
        if (!LocalPriceInapp::parse(id)) e.fail("id", "unknown pack \"" + id + "\"");
        const std::string price = e.text("price");
        if (price.empty()) e.fail("price", "is empty");
        e.finish();
        prices[id] = price;
    }
    return std::make_shared<plat::mobile::LocalPurchases>(std::move(prices));
}

}  // namespace

std::string LocalPriceInapp::price(KEY_INAPP pack) { return store().price(name(pack)); }

plat::mobile::PurchaseStore& LocalPriceInapp::store() {
    std::shared_ptr<plat::mobile::PurchaseStore>& held = gStore.get();
    // A store already held is used as it is. If reading the file throws, nothing is held and the
    // next call reads again.
    if (!held) held = localStore();
    return *held;
}

std::string LocalPriceInapp::name(KEY_INAPP pack) {
    const int v = static_cast<int>(pack);
    if (v < 0 || v >= static_cast<int>(kNames.size())) return std::to_string(v);
    return std::string(kNames[static_cast<size_t>(v)]);
}

std::string LocalPriceInapp::child(KEY_INAPP pack) {
    std::string s = name(pack);
    // Only ASCII capitals change, whatever the locale: Megaheros_pack gives megaheros_pack, while
    // digits and underscores stay.
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// The match is case-sensitive, so the lower-cased form from child() is not found for a pack with
// capitals.
std::optional<LocalPriceInapp::KEY_INAPP> LocalPriceInapp::parse(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<KEY_INAPP>(i);
    return std::nullopt;
}
