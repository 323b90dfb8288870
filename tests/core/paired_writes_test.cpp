// "Pay and record" writes are saved together: a process killed between a payout and the progress
// it pays for keeps neither, so a level is never paid twice nor a gift lost.
#include <gtest/gtest.h>
#include <unistd.h>

#include "core/DataUtils.h"
#include "core/Utils.h"
#include "game_state_fixture.h"
#include "platform/store/SecureStore.h"

namespace {

using Mode = DataUtils::TYPE_MODE;

class PairedWrites : public gametest::GameState {};

TEST_F(PairedWrites, AKillBetweenAStoryPayoutAndItsProgressStoresNeither) {
    RootManager* r = &startRoot();
    DataUtils::type_mode = Mode::STORY;
    DataUtils::indexLevelStory = 5;
    Utils::SetDataInt(RootManager::kLevelUnlockedKey, 5);
    plat::SecureStore::closeCurrent();  // the child opens the store of its own
    EXPECT_EXIT(
        {
            plat::SecureStore::setWriteHook([](std::string_view key) {
                if (key.starts_with("key_coin")) ::_exit(7);  // dies right after the payout's write
            });
            r->SetWinGame(true, 3, false, 60);
        },
        ::testing::ExitedWithCode(7), "");
    plat::SecureStore::closeCurrent();
    EXPECT_EQ(Utils::GetInt("key_coin", 0), 0) << "the payout went with the progress";
    EXPECT_EQ(Utils::GetDataInt(RootManager::kLevelUnlockedKey, 1), 5);

    r->SetWinGame(true, 3, false, 60);  // fought again: paid once, with its progress
    EXPECT_GT(Utils::GetInt("key_coin", 0), 0);
    EXPECT_EQ(Utils::GetDataInt(RootManager::kLevelUnlockedKey, 1), 6);
}

}  // namespace
