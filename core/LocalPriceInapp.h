#pragma once
// The pack vocabulary of the shop: every in-app pack and its "_old" twin. A value's name
// lower-cased is the storage child of "KEY_PACKED_BUY" (taken) and "KEY_PACKED_BUY_HIDE"
// (no longer offered). The packs are sold through the installed purchase store (the local
// stand-in over data/prices.json unless one is installed), which also gives their prices.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace plat::mobile {
class PurchaseStore;
}

class LocalPriceInapp {
public:
    enum class KEY_INAPP : int {
        removeads = 0,
        convenit_pack = 1,
        Megaheros_pack = 2,
        Megaheros_pack_old = 3,
        Daeful_pack = 4,
        Daeful_pack_old = 5,
        Spooder_pack = 6,
        Spooder_pack_old = 7,
        Chieftain_pack = 8,
        Chieftain_pack_old = 9,
        Thumder_pack = 10,
        Thumder_pack_old = 11,
        Steelman_pack = 12,
        Steelman_pack_old = 13,
        Gigas_pack = 14,
        Gigas_pack_old = 15,
        Lori_pack = 16,
        Lori_pack_old = 17,
        Warwolf_pack = 18,
        Warwolf_pack_old = 19,
        Natos_pack = 20,
        Natos_pack_old = 21,
        Stran_pack = 22,
        Stran_pack_old = 23,
        Pardus_pack = 24,
        Pardus_pack_old = 25,
        Eagle_pack = 26,
        Eagle_pack_old = 27,
        Karol_pack = 28,
        Karol_pack_old = 29,
        Natashie_pack = 30,
        Natashie_pack_old = 31,
        handfull_of_coin = 32,
        bunch_of_coins = 33,
        sack_of_coins = 34,
        crate_of_coins = 35,
        handfull_of_gem = 36,
        bunch_of_gem = 37,
        sack_of_gem = 38,
        crate_of_gem = 39,
        gomu_ssj_blue = 40,
        gomu_ssj_blue_old = 41,
        NODE = 42,
    };

    // "Daeful_pack"; the decimal number for a value outside the vocabulary.
    static std::string name(KEY_INAPP pack);
    // "daeful_pack": the storage child.
    static std::string child(KEY_INAPP pack);
    // The value of that exact name, if there is one.
    static std::optional<KEY_INAPP> parse(std::string_view name);

    // The store's price of the pack ("$4.99"); empty when the store does not sell it.
    static std::string price(KEY_INAPP pack);
    // The purchase store the packs are bought through.
    static plat::mobile::PurchaseStore& store();

    static constexpr std::string_view kPricesFile = "prices.json";
};
