#pragma once
// What taking a pack gives, on each road that offers one: a shop cell, the pack offer dialog
// and the remove-ads dialog. Packs have no payment step: a pack is granted when taken. What is
// paid and what is recorded by one grant are saved together.
#include <string>

#include "core/LocalPriceInapp.h"

class PackGrants {
public:
    using Pack = LocalPriceInapp::KEY_INAPP;
    enum class Road { ShopCell, PackOffer, RemoveAds };

    // Coins and gems of a bundle (negative: none).
    struct Amounts {
        int coin = -1, coinBonus = -1, gem = -1, gemBonus = -1;
    };

    // The amounts of convenit_pack and the coin and gem packs; nothing for any other pack.
    static bool bundleAmounts(Pack pack, bool firstTime, Amounts& out);
    static bool isHeroPack(Pack pack);

    // Grants the pack by the rules of its road. shownName names the all-heroes pack in the
    // message (empty: the name of its record).
    static void Grant(Pack pack, Road road, const std::string& shownName = {});

    static constexpr int kRemoveAdsGems = 300;
    static constexpr const char* kFirstShopKey = "KEY_GRAVENDOR_FIRST_SHOP_BEST_MOST";
    static constexpr const char* kGiftKey = "KEY_GRAVENDOR_GIFT_CHARACTER";
};
