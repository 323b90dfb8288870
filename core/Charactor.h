#pragma once
// The hero table: one record per hero form plus the None record of the random choice.
#include <vector>

#include "core/IndexInformation.h"

class Charactor {
public:
    std::vector<IndexInformation> indexInformation;
};
