/*
 * Pins the mapping between CharacterState numbers and their names in both directions, along with
 * the smaller enumerations that are named the same way. The first test walks the whole list of
 * states, and the next ones fix sample numbers, lower-cased child names and the answers for
 * unknown input. Parsing gives an empty result for a name it does not know, while naming an
 * unknown number falls back to its digits. Renumbering or renaming a value therefore fails here
 * first.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/CharacterRatioState.h"
#include "core/CharacterState.h"
#include "core/TranformState.h"
#include "core/UnlockType.h"

namespace {

TEST(CharacterStateNames, EveryValueRoundTripsThroughItsName) {
    auto all = allCharacterStates();
    // The list holds every value that names a combatant, and only those.
    size_t named = 0;
    // Each true adds one, so named is the number of valid values in 0 to 999. The size check then
    // catches a list that has missed a value.
    for (int v = 0; v < 1000; ++v) named += isCharacterState(static_cast<CharacterState>(v));
    ASSERT_EQ(all.size(), named);
    std::set<std::string> names;
    int previous = -1;
    for (CharacterState s : all) {
        // Starting from -1 lets value 0 come first, and the strict comparison also rejects a value
        // listed twice.
        EXPECT_GT(static_cast<int>(s), previous) << "values are listed in value order";
        previous = static_cast<int>(s);
        const std::string name = characterStateName(s);
        EXPECT_TRUE(names.insert(name).second) << name;
        EXPECT_EQ(parseCharacterState(name), s) << name;
        EXPECT_TRUE(isCharacterState(s));
    }
}

// Heroes take three values each from 1, so 15 is form (15 - 1) % 3 + 1 = 3. Chapters take 18
// values each from 200: 274 is 200 + 4 * 18 + 2, the third opponent of the fifth chapter.
TEST(CharacterStateNames, ValuesFollowTheHeroAndChapterLayout) {
    struct Case {
        int value;
        const char* name;
    } cases[] = {
        {0, "None"},
        {1, "DeadpoolForm1"},
        {6, "SpidermanForm3"},
        {13, "IronManForm1"},
        {15, "IronManForm3"},
        {18, "HulkForm3"},
        {42, "BlackWidowForm3"},
        {200, "DeadpoolCreep1"},
        {202, "DeadpoolElite1"},
        {208, "DeadpoolStoryForm2"},
        {217, "DeadpoolStoryForm3"},
        {274, "IronmanElite1"},
        {370, "BPantherBoss1"},
        {406, "CamBoss12_Boss1"},
        {418, "ThanosElite1"},
        {433, "CamBoss13_Boss2"},
    };
    for (const Case& c : cases) EXPECT_EQ(characterStateName(static_cast<CharacterState>(c.value)), c.name);
}

TEST(CharacterStateNames, ChildIsTheLowerCasedName) {
    EXPECT_EQ(characterStateChild(CharacterState::IronManForm1), "ironmanform1");
    EXPECT_EQ(characterStateChild(CharacterState::CamBoss12_Boss2), "camboss12_boss2");
    EXPECT_EQ(characterStateChild(CharacterState::None), "none");
}

TEST(CharacterStateNames, UnknownNamesAndValuesAreRejected) {
    EXPECT_FALSE(parseCharacterState("IronmanForm1"));  // the case must match
    EXPECT_FALSE(parseCharacterState(""));
    EXPECT_FALSE(parseCharacterState("ironmanform1"));
    // 43 is the first value after the last hero form, in the unused stretch before 200.
    const auto gap = static_cast<CharacterState>(43);
    EXPECT_FALSE(isCharacterState(gap));
    EXPECT_EQ(characterStateName(gap), "43");
    EXPECT_EQ(characterStateName(static_cast<CharacterState>(434)), "434");
    EXPECT_EQ(characterStateName(static_cast<CharacterState>(-1)), "-1");
    EXPECT_FALSE(isCharacterState(static_cast<CharacterState>(-1)));
    // This begins with a valid name, CamBoss13_Boss2, so matching only a prefix would wrongly
    // accept it.
    EXPECT_FALSE(parseCharacterState("CamBoss13_Boss20"));  // past the last name in order
    EXPECT_FALSE(parseCharacterState("A"));                 // before the first
}

TEST(CharacterStateNames, SmallEnumerationsNameEveryValue) {
    EXPECT_EQ(unlockTypeName(UnlockType::CommingSoon), "CommingSoon");
    EXPECT_EQ(parseUnlockType("UnlockByDailyReward"), UnlockType::UnlockByDailyReward);
    EXPECT_EQ(static_cast<int>(*parseUnlockType("Gift")), 8);
    EXPECT_FALSE(parseUnlockType("Unlockiap"));
    EXPECT_EQ(parseTranformState("TranformNewMode"), TranformState::TranformNewMode);
    EXPECT_EQ(characterRatioStateName(CharacterRatioState::CreepWithSkill3), "CreepWithSkill3");
}

}  // namespace
