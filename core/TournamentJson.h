#pragma once
// The saved tournament's text: compact JSON, one array of the 16 teams in row order, each an
// object with exactly the members idTeam, idCharacter (the CharacterState number),
// matchResutls (array of booleans), isLeft and isPlayer, in that order.
//
// Reading accepts a bracket the game could have saved, and nothing else: 16 teams, each
// idTeam equal to its row, each hero a hero form (1 to 42), at most 4 results per team with a
// loss only as the last one. A member that is absent keeps its default; members the record
// does not have are ignored.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/TournamentEmpty.h"

class TournamentJson {
public:
    static constexpr int kTeams = 16;
    static constexpr int kRounds = 4;

    static std::string write(const std::vector<TournamentEmpty>& teams);
    // Nothing when the text is not such a bracket; *why says what is wrong.
    static std::optional<std::vector<TournamentEmpty>> read(std::string_view text, std::string* why = nullptr);
};
