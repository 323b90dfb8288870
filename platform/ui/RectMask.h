#pragma once
// Clips what is under its object to the object's rect: the window draws nothing of the
// descendants outside it, and a touch outside it reaches none of them (a scroll view's rows
// scrolled out of its viewport).
#include "platform/core/Component.h"

namespace plat::ui {

class RectMask : public Component {};

}  // namespace plat::ui
