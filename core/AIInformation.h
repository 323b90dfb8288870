#pragma once
// One AI profile: the difficulty it serves and its tuning.
#include "core/AI.h"
#include "core/DataUtils.h"

struct AIInformation {
    DataUtils::TYPE_AI difficultLevel = DataUtils::TYPE_AI::EASY;
    AI aI;
};
