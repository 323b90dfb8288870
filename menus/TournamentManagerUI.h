#pragma once
// The tournament bracket screen. For now: the flags the game root, the fight result and the
// top bar share with it, and its place on the mode canvas (an empty panel that
// ModeManagerUI shows); the bracket itself comes later.
#include "platform/app/Statics.h"
#include "platform/core/Behaviour.h"

class TournamentManagerUI : public plat::Behaviour {
public:
    enum class STATE_TOUR { NONE = 0, PROSS = 1, WIN = 2, FAIL = 3 };

    // True from the launch of a tournament fight until the bracket has taken its result.
    static inline plat::ProcessStatic<bool> JustFighting{false};
    static inline plat::ProcessStatic<STATE_TOUR> match_state{STATE_TOUR::NONE};
    // The bracket shows a lost tournament: leaving it through the top bar drops the saved one.
    static inline plat::ProcessStatic<bool> isFailedTournament{false};

    // Opens the bracket.
    void showTournamment();
    // A new bracket for the hero just picked.
    void CreateTournament();

    // The panel (inactive) on the mode canvas.
    static TournamentManagerUI& Build(plat::GameObject& parent);
};
