#pragma once
// The ratio table: one record per CharacterRatioState.
#include <vector>

#include "core/RatioInformation.h"

class CharacterRatio {
public:
    std::vector<RatioInformation> ratioInformation;
};
