#pragma once
// One team of the tournament bracket, as the game root saves it.
#include <vector>

#include "core/CharacterState.h"

struct TournamentEmpty {
    int idTeam = -1;  // 0 to 15, its row
    CharacterState idCharacter = CharacterState::None;
    std::vector<bool> matchResutls;  // one per round played, oldest first; true = won
    bool isLeft = false;
    bool isPlayer = false;
};
