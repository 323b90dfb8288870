#pragma once
// The first-run tutorial's script in the fight scene: its action step, which the combatants
// and the AI read and which only NextState advances. The lessons themselves (text steps,
// pointing hand, unlocked controls) come with the tutorial fight's own work; until then a
// text step changes nothing and the tutorial fight plays as a training fight.
#include "fight/TutorialState.h"
#include "platform/core/Behaviour.h"

namespace Base {

class TutorialController : public plat::Behaviour {
public:
    TutorialState tutorialState = TutorialState::None;

    // The next action step (it stays at Done).
    void NextState();
    // The next text step.
    void NextUiState() {}
};

}  // namespace Base
