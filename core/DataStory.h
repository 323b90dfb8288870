#pragma once
// The story table: row i describes story level i + 1.
#include <vector>

#include "core/StoryEmpty.h"

class DataStory {
public:
    static constexpr const char* kUnlockedKey = "KEY_GRAVENDOR_LEVEL_UNLOCKED_MAP_INDEX";

    std::vector<StoryEmpty> storyEmpties;

    // The coins (gems) a win of story level DataUtils::indexLevelStory pays: the first-clear
    // amount while it is the highest unlocked level, the replay amount below it; -1 when the
    // table has no row for it (a level below 1 included).
    int GetCoin() const;
    int GetGems() const;
};
