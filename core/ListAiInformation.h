#pragma once
// The AI table: one profile per difficulty.
#include <vector>

#include "core/AIInformation.h"

struct ListAiInformation {
    std::vector<AIInformation> aiInformations;
};
