#pragma once
// The live tournament bracket, in row order, held by the game root for the whole run.
#include <vector>

#include "core/TournamentEmpty.h"

class TournameDatabase {
public:
    std::vector<TournamentEmpty> tournamentEmpties;
};
