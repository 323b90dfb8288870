#pragma once
// The spin tables read from data/spins.json: the wheel's eight sectors (each one's angle on the
// wheel and its prize), the wheel's eight weight bands (band i belongs to sector i), the
// ten-spin panel's eight bands, the wheel's prize heroes in offer order and the spin hero of
// the spin dialog.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/CharacterState.h"

// One weight band: a draw r in 0..999 hits it when min < r <= max.
struct MinMaxSpin {
    int min = 0;
    int max = 0;
};

// One sector of the wheel: where it sits (degrees counter-clockwise from the pointer at the
// top; the wheel turned by minus this shows it under the pointer) and what it pays. The hero
// sector pays the offered prize hero, or its gems when none is offered.
struct SpinSector {
    int angle = 0;
    int coins = 0;
    int gems = 0;
    bool hero = false;
};

class SpinBands {
public:
    static constexpr std::string_view kFile = "spins.json";

    std::vector<SpinSector> sectors;
    std::vector<MinMaxSpin> wheel;
    std::vector<MinMaxSpin> tenSpin;
    std::vector<CharacterState> prizeHeroes;
    CharacterState spinHero = CharacterState::None;

    // The first band of the list that r hits, or -1 when none does.
    static int bandOf(const std::vector<MinMaxSpin>& bands, int r);

    // Reads and checks the file (eight sectors at rising angles from 0 to below 360, each paying
    // coins or gems, the last one the hero sector; eight bands each, min < max; known hero
    // names); throws plat::DataError naming the file, the entry and the member at fault.
    static std::shared_ptr<SpinBands> load(const std::string& path);
    // The table of this process, read from the content folder on first use.
    static std::shared_ptr<SpinBands> current();
};
