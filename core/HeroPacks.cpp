/*
 * Answers pack and hero-form questions from constant tables without any stored state. One table,
 * ordered by hero, serves both directions, so packOf and formsOf stay each other's inverse for the
 * fourteen hero packs.
 */
#include "core/HeroPacks.h"

namespace {

using Pack = HeroPacks::Pack;

// By hero index (value = 3 x index + form).
constexpr std::array<Pack, 14> kPackOfHero{
    Pack::Daeful_pack, Pack::Spooder_pack, Pack::Chieftain_pack, Pack::Thumder_pack,  Pack::Steelman_pack,
    Pack::Gigas_pack,  Pack::Warwolf_pack, Pack::Lori_pack,      Pack::Natos_pack,    Pack::Stran_pack,
    Pack::Pardus_pack, Pack::Eagle_pack,   Pack::Karol_pack,     Pack::Natashie_pack,
};

// Differs from the hero order in two places: Gigas comes before Steelman, and Lori before Warwolf.
constexpr std::array<Pack, 14> kRestoreOrder{
    Pack::Daeful_pack,   Pack::Spooder_pack, Pack::Chieftain_pack, Pack::Thumder_pack,  Pack::Gigas_pack,
    Pack::Steelman_pack, Pack::Lori_pack,    Pack::Warwolf_pack,   Pack::Natos_pack,    Pack::Stran_pack,
    Pack::Pardus_pack,   Pack::Eagle_pack,   Pack::Karol_pack,     Pack::Natashie_pack,
};

}  // namespace

std::optional<HeroPacks::Pack> HeroPacks::packOf(CharacterState state) {
    const int v = static_cast<int>(state);
    if (v < 1 || v > 42) return std::nullopt;
    // Three consecutive values share a hero: 7, 8 and 9 all give index 2, Chieftain_pack. The
    // range check above keeps the index within 0 to 13.
    return kPackOfHero[static_cast<size_t>((v - 1) / 3)];
}

std::array<CharacterState, 3> HeroPacks::formsOf(Pack pack) {
    for (size_t h = 0; h < kPackOfHero.size(); ++h)
        if (kPackOfHero[h] == pack) {
            const int first = static_cast<int>(h) * 3 + 1;
            return {static_cast<CharacterState>(first), static_cast<CharacterState>(first + 1),
                    static_cast<CharacterState>(first + 2)};
        }
    // A pack that belongs to no single hero ends here, so callers must expect None entries.
    return {CharacterState::None, CharacterState::None, CharacterState::None};
}

const std::array<HeroPacks::Pack, 14>& HeroPacks::restoreOrder() { return kRestoreOrder; }

bool HeroPacks::isPurchasable(UnlockType type) {
    return type == UnlockType::UnlockCoin || type == UnlockType::UnlockGems || type == UnlockType::UnlockIap ||
           type == UnlockType::UnlockAds;
}
