#pragma once
// A core/ file that breaks the layer rule (the game state reaching a screen): the check must
// fail on it.
#include "../rewards/ShopManager.h"
#include "platform/core/Ref.h"
