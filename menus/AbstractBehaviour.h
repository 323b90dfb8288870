#pragma once
// The common base of the home scene's screens (the home screen, mode selection, the mode
// panels, the hero pick). The top bar holds the current one as what its back button returns to.
#include "platform/core/Behaviour.h"

class AbstractBehaviour : public plat::Behaviour {};
