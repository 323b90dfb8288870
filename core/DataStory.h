#pragma once
// The story table: row i describes story level i + 1.
#include <vector>

#include "core/StoryEmpty.h"

class DataStory {
public:
    std::vector<StoryEmpty> storyEmpties;
};
