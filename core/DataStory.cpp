/*
 * Looks up the reward for winning the current story level: currentRow picks the table row, then
 * isFirstClear picks which of its two amounts is paid.
 */
#include "core/DataStory.h"

#include "core/DataUtils.h"
#include "core/Utils.h"

namespace {

const StoryEmpty* currentRow(const DataStory& story) {
    const int level = DataUtils::indexLevelStory;
    // Levels count from 1: with 20 rows, level 20 reads index 19, while 0 and 21 give null.
    if (level < 1 || static_cast<size_t>(level) > story.storyEmpties.size()) return nullptr;
    return &story.storyEmpties[static_cast<size_t>(level - 1)];
}

bool isFirstClear() { return DataUtils::indexLevelStory.get() == Utils::GetDataInt(DataStory::kUnlockedKey, 1); }

}  // namespace

int DataStory::GetCoin() const {
    const StoryEmpty* row = currentRow(*this);
    if (!row) return -1;
    return isFirstClear() ? row->rewardGoldStory : row->rewardGoldStorySecond;
}

int DataStory::GetGems() const {
    const StoryEmpty* row = currentRow(*this);
    if (!row) return -1;
    return isFirstClear() ? row->rewardGemsStory : row->rewardGemsStorySecond;
}
