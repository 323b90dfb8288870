#pragma once
// A platform/ file that breaks the layer rule: the check must fail on it.
#include "fight/FightScene.h"
