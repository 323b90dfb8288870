#pragma once
// The tournament match under way, shared by the game root (which resets it at start-up and marks
// a finished tournament fight) and the bracket screen, which inherits these names
// (TournamentManagerUI::STATE_TOUR, JustFighting, match_state).
#include "platform/app/Statics.h"

struct TournamentMatch {
    enum class STATE_TOUR { NONE = 0, PROSS = 1, WIN = 2, FAIL = 3 };

    // True from the launch of a tournament fight until the bracket has taken its result.
    static inline plat::ProcessStatic<bool> JustFighting{false};
    static inline plat::ProcessStatic<STATE_TOUR> match_state{STATE_TOUR::NONE};
};
