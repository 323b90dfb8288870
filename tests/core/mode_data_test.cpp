/*
 * Checks how a reward amount is looked up by mode number, reward kind and difficulty level. The
 * small helpers build a table by hand with duplicate and missing rows, so that each reason for a
 * miss has a case; a miss gives -1.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/ModeData.h"

namespace {

using Type = RewardEmpty::TypeReward;
using AI = DataUtils::TYPE_AI;

RewardEmpty reward(Type type, std::vector<int> amounts) {
    RewardEmpty r;
    r.typeReward = type;
    r.detalReward = std::move(amounts);
    return r;
}

ModeEmpty mode(int id, std::vector<RewardEmpty> rewards) {
    ModeEmpty m;
    m.idMode = id;
    m.dataReward = std::move(rewards);
    return m;
}

// Mode 1 has two coin rows and a gem row with just three amounts; the tests depend on that order
// and length.
ModeData table() {
    ModeData data;
    data.modeEmpties = {
        mode(0, {}),
        mode(1, {reward(Type::NODE, {9, 9, 9, 9}), reward(Type::COIN, {100, 150, 200, 300}),
                 reward(Type::COIN, {1, 1, 1, 1}), reward(Type::GEM, {0, 1, 2})}),
        mode(2, {reward(Type::GEM, {5, 6, 7, 8})}),
        mode(2, {reward(Type::COIN, {7, 7, 7, 7})}),  // a later row with the same number is never read
    };
    return data;
}

// The level is the index into the amounts: mode 1, coins, EXTTREME takes the first coin row and
// its entry 3, which is 300.
TEST(ModeDataGetValue, FindsTheAmountOfTheLevel) {
    const ModeData data = table();
    struct Case {
        int idMode;
        Type type;
        AI level;
        int expected;
    } cases[] = {
        {1, Type::COIN, AI::EASY, 100},    {1, Type::COIN, AI::EXTTREME, 300},  // first coin row wins
        {1, Type::GEM, AI::HARD, 2},       {2, Type::GEM, AI::NORMAL, 6},
        {0, Type::COIN, AI::EASY, -1},      // a mode without reward rows
        {1, Type::CHARATER, AI::EASY, -1},  // no row of that kind
        {2, Type::COIN, AI::EASY, -1},      // only the first row numbered 2 counts
        {7, Type::COIN, AI::EASY, -1},      // no such mode
    };
    for (const Case& c : cases)
        EXPECT_EQ(data.GetValue(c.idMode, c.type, c.level), c.expected)
            << "mode " << c.idMode << " kind " << static_cast<int>(c.type) << " level " << static_cast<int>(c.level);
}

TEST(ModeDataGetValue, ALevelBeyondTheListHasNoAmount) {
    const ModeData data = table();
    // The gem row ends at index 2, so index 3 has no amount.
    EXPECT_EQ(data.GetValue(1, Type::GEM, AI::EXTTREME), -1);
    EXPECT_EQ(data.GetValue(1, Type::COIN, AI::TUTORIAL), -1);
    // A negative level has to be turned away before it is used as an index.
    EXPECT_EQ(data.GetValue(1, Type::COIN, static_cast<AI>(-1)), -1);
}

}  // namespace
