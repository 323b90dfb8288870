#pragma once
// Which pack grants which hero: taking a hero pack unlocks its hero's three forms, and
// unlocking any form of a hero withdraws that hero's pack offer. The pack numbers do not follow
// the hero order (Loki's pack is 16, Wolverine's 18; IronMan's 12, Hulk's 14).
#include <array>
#include <optional>

#include "core/CharacterState.h"
#include "core/LocalPriceInapp.h"
#include "core/UnlockType.h"

class HeroPacks {
public:
    using Pack = LocalPriceInapp::KEY_INAPP;

    // The pack of a hero form (1 to 42); nothing for any other value.
    static std::optional<Pack> packOf(CharacterState state);
    // The three forms a hero pack grants, in form order.
    static std::array<CharacterState, 3> formsOf(Pack pack);
    // The fourteen hero packs in the order stored packs are granted again at a roster build.
    static const std::array<Pack, 14>& restoreOrder();
    // Coins, gems, videos or a pack can obtain it (spins, the calendar, gifts and heroes still
    // to come cannot).
    static bool isPurchasable(UnlockType type);
};
