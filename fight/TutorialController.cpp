#include "fight/TutorialController.h"

namespace Base {

void TutorialController::NextState() {
    if (tutorialState == TutorialState::Done) return;
    tutorialState = static_cast<TutorialState>(static_cast<int32_t>(tutorialState) + 1);
}

}  // namespace Base
