// The authored tables in data/ load and keep the rules the game relies on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <regex>
#include <set>

#include "core/GameTables.h"
#include "platform/app/Application.h"

namespace {

// The tables are loaded once for the whole suite and shared by its tests, which only read them.
// Pointers a test takes into a table stay valid until the suite is torn down.
class DataTables : public ::testing::Test {
protected:
    static void SetUpTestSuite() { tables = new GameTables(GameTables::load(plat::Application::contentPath())); }
    static void TearDownTestSuite() {
        delete tables;
        tables = nullptr;
    }
    // Returns the first record with this id, or nullptr when there is none, so a test asserts on
    // the result before reading a record that might be absent.
    static const IndexInformation* hero(CharacterState id) {
        for (const IndexInformation& r : tables->charactor->indexInformation)
            if (r.id == id) return &r;
        return nullptr;
    }
    static inline GameTables* tables = nullptr;
};

TEST_F(DataTables, HeroTableHoldsTheRandomRecordAndEveryForm) {
    const auto& records = tables->charactor->indexInformation;
    // 43 is the None record plus forms 1 to 42. As each of those ids is also looked up below, the
    // count leaves no room for a duplicate or a stray record.
    EXPECT_EQ(records.size(), 43u);
    ASSERT_NE(hero(CharacterState::None), nullptr);
    EXPECT_EQ(hero(CharacterState::None)->unlockType, UnlockType::None);
    for (int v = 1; v <= 42; ++v) {
        const auto id = static_cast<CharacterState>(v);
        const IndexInformation* r = hero(id);
        ASSERT_NE(r, nullptr) << characterStateName(id);
        SCOPED_TRACE(characterStateName(id));
        EXPECT_FALSE(r->name.empty());
        // The casts bring the four stats to one type, which the braced list needs to be looped
        // over.
        for (float stat : {float(r->maxHp), float(r->maxMp), float(r->criticalPercent), float(r->atk)}) {
            EXPECT_GT(stat, 0.f);
            EXPECT_LE(stat, 600.f);
        }
        // A remainder of 1 marks a hero's first form: 13 % 3 is 1, while 14 and 15 are the second
        // and third forms of the same hero.
        EXPECT_EQ(r->tranformState, v % 3 == 1 ? TranformState::TranformAwaken : TranformState::TranformNewMode);
        EXPECT_FALSE(r->assetReferenceUI.empty());
    }
}

TEST_F(DataTables, UnlocksMakeAFairFirstRunAndUseEveryWay) {
    std::set<UnlockType> used;
    int ownedFirstForms = 0;
    for (int v = 1; v <= 42; ++v) {
        const IndexInformation* r = hero(static_cast<CharacterState>(v));
        ASSERT_NE(r, nullptr);
        used.insert(r->unlockType);
        if (r->unlockType == UnlockType::None) {
            EXPECT_EQ(v % 3, 1) << "only first forms start owned";
            ++ownedFirstForms;
        }
        // These ways of unlocking need an amount to reach, so zero would make the hero free. The
        // other ways are not held to a value here.
        switch (r->unlockType) {
            case UnlockType::UnlockCoin:
            case UnlockType::UnlockGems:
            case UnlockType::UnlockAds:
            case UnlockType::UnlockBySpin:
                EXPECT_GT(r->valueUnlock, 0.f) << characterStateName(r->id);
                break;
            default:
                break;
        }
    }
    EXPECT_GE(ownedFirstForms, 2);
    EXPECT_LE(ownedFirstForms, 4);
    // Adding an entry to the unlock names also means giving at least one hero form that way of
    // unlocking, or this fails.
    for (const auto& [type, name] : kUnlockTypeNames.entries()) EXPECT_TRUE(used.contains(type)) << name;
    EXPECT_EQ(hero(CharacterState::SpidermanForm3)->unlockType, UnlockType::UnlockByDailyReward);
    EXPECT_EQ(hero(CharacterState::HulkForm3)->unlockType, UnlockType::UnlockByDailyReward);
}

TEST_F(DataTables, StoryCoversEveryLevelWithItsOpponentInOrder) {
    const auto& rows = tables->storyData->storyEmpties;
    // 234 is 13 chapters of 18 levels. The assert stops the test here on a short table, before the
    // loop indexes past its end.
    ASSERT_EQ(rows.size(), 234u);
    std::set<std::string> levelNames;
    for (int level = 1; level <= 234; ++level) {
        const StoryEmpty& row = rows[static_cast<size_t>(level - 1)];
        SCOPED_TRACE("level " + std::to_string(level));
        // Opponents follow the enumeration without gaps: level 1 is value 200 and level 234 is
        // value 433.
        EXPECT_EQ(static_cast<int>(row.nameCharacter), 199 + level);
        const std::string name = characterStateName(row.nameCharacter);
        // The place within the chapter, from 0 to 17, decides the kind of opponent. Level 21 gives
        // 20 % 18 = 2, an elite; level 36 gives 35 % 18 = 17, a strong one.
        const int offset = (level - 1) % 18;
        const bool elite = offset == 2 || offset == 5 || offset == 11 || offset == 14;
        const bool strong = offset == 8 || offset == 17;
        // The patterns are static so that they are compiled once rather than for each of the 234
        // rows. The whole name has to match, so trailing text after the number is refused.
        static const std::regex creepName(".*Creep[0-9]+"), eliteName(".*Elite[1-4]"),
            strongName(".*(StoryForm[23]|Boss[12])");
        const std::regex& expected = elite ? eliteName : strong ? strongName : creepName;
        EXPECT_TRUE(std::regex_match(name, expected)) << name;
        EXPECT_TRUE(levelNames.insert(row.strName).second) << "the intro flag is named by strName: " << row.strName;
        // Gold must drop for the second reward, while gems may stay equal. With the second gem
        // reward at least 0, the first cannot be negative either.
        EXPECT_GT(row.rewardGoldStory, row.rewardGoldStorySecond);
        EXPECT_GE(row.rewardGemsStory, row.rewardGemsStorySecond);
        EXPECT_GE(row.rewardGemsStorySecond, 0);
        EXPECT_NE(row.modeNPC, DataUtils::ModeNpc::Training);
        EXPECT_GE(row.sttStoryTelling, 0);
        EXPECT_LT(row.sttStoryTelling, GameTables::kChapters);
        EXPECT_TRUE(row.outroContents.empty() || !row.introContents.empty())
            << "an outro without an intro would be shown after every win";
        // Either list may be empty; a line that does exist needs its text in both languages.
        for (const auto* lines : {&row.introContents, &row.outroContents})
            for (const StoryTelling& line : *lines) {
                EXPECT_FALSE(line.content.empty());
                EXPECT_FALSE(line.contentVietnamese.empty());
            }
    }
}

TEST_F(DataTables, StoryGrowsHarderChapterByChapter) {
    const auto& rows = tables->storyData->storyEmpties;
    int lines = 0;
    for (int c = 0; c < GameTables::kChapters; ++c) {
        SCOPED_TRACE("chapter " + std::to_string(c));
        // A chapter's first and last rows are 18 * c and 18 * c + 17, so c = 1 compares rows 18
        // and 35.
        const StoryEmpty& opener = rows[static_cast<size_t>(18 * c)];
        const StoryEmpty& boss = rows[static_cast<size_t>(18 * c + 17)];
        EXPECT_GT(boss.maxHp, opener.maxHp);
        EXPECT_GT(boss.atk, opener.atk);
        // The difficulty comparisons go by the numeric order of ModeNpc, so reordering its values
        // changes what they mean. Equal difficulty is allowed, unlike equal health or attack.
        EXPECT_GE(static_cast<int>(boss.modeNPC), static_cast<int>(opener.modeNPC));
        if (c > 0) {
            const StoryEmpty& before = rows[static_cast<size_t>(18 * (c - 1))];
            EXPECT_GT(opener.atk, before.atk);
            EXPECT_GT(opener.maxHp, before.maxHp);
            EXPECT_GE(static_cast<int>(opener.modeNPC), static_cast<int>(before.modeNPC));
            // Row 18 * c - 1 is the previous chapter's boss, for example row 17 when c is 1. The
            // guard on c keeps the first chapter from indexing before the table.
            EXPECT_GT(boss.rewardGoldStory, rows[static_cast<size_t>(18 * c - 1)].rewardGoldStory);
        }
        lines += static_cast<int>(opener.introContents.size() + boss.outroContents.size());
    }
    EXPECT_EQ(rows.front().modeNPC, DataUtils::ModeNpc::Easy);
    EXPECT_EQ(rows.back().modeNPC, DataUtils::ModeNpc::Extreme);
    EXPECT_GT(lines, 0);
}

TEST_F(DataTables, RatiosAndManaPoolsFitTogether) {
    std::map<CharacterRatioState, const RatioInformation*> ratios;
    // Keying by id folds repeated ids into one entry, so a size of 4 means four different ratio
    // records.
    for (const RatioInformation& r : tables->characterRatio->ratioInformation) ratios[r.id] = &r;
    ASSERT_EQ(ratios.size(), 4u);
    float highestCreepCost = 0;
    for (const auto& [id, r] : ratios) {
        SCOPED_TRACE(characterRatioStateName(id));
        // Costs rise skill 1, dash, skill 2, skill 3; a creep without a skill costs it 0.
        std::vector<float> costs{r->skill1Mp, r->teleportMp, r->skill2Mp, r->skill3Mp};
        // Zero stands for a missing skill and would break the sort check. Costs of 20, 30, 0 and
        // 50 are compared as 20, 30, 50.
        costs.erase(std::remove(costs.begin(), costs.end(), 0.f), costs.end());
        EXPECT_TRUE(std::is_sorted(costs.begin(), costs.end()));
        EXPECT_GE(costs.size(), 2u);
        // With the costs in rising order, the last one is the dearest. Heroes are left out because
        // their pools are checked separately.
        if (id != CharacterRatioState::CharacterNormal) highestCreepCost = std::max(highestCreepCost, costs.back());
    }
    const float heroSkill3 = ratios[CharacterRatioState::CharacterNormal]->skill3Mp;
    for (int v = 1; v <= 42; ++v) EXPECT_GT(hero(static_cast<CharacterState>(v))->maxMp, heroSkill3);
    // Every story opponent is held to the dearest cost among all creep ratios, not just that of
    // its own ratio, so changing an opponent's ratio cannot leave its pool too small.
    for (const StoryEmpty& row : tables->storyData->storyEmpties) EXPECT_GT(row.maxMP, highestCreepCost);
}

TEST_F(DataTables, AiProfilesCoverEveryLevelAndGetQuickerWithDifficulty) {
    const auto& infos = tables->aiInformations->aiInformations;
    ASSERT_EQ(infos.size(), 5u);
    std::map<DataUtils::TYPE_AI, const AI*> byLevel;
    for (const AIInformation& i : infos) byLevel[i.difficultLevel] = &i.aI;
    // Five records and five distinct levels together mean exactly one profile for each level.
    ASSERT_EQ(byLevel.size(), 5u);
    for (const auto& [level, ai] : byLevel) {
        EXPECT_GT(ai->actionFar.timeDelay, 0.f);
        EXPECT_LE(ai->combo.minCombo, ai->combo.maxCombo);
        EXPECT_GE(ai->combo.percentCombo, 0);
    }
    using L = DataUtils::TYPE_AI;
    for (L harder : {L::NORMAL, L::HARD, L::EXTTREME}) {
        // The easier neighbour is found by subtracting one from the enumerator, so TYPE_AI values
        // must stay consecutive and in order of difficulty. Each step up must wait less and defend
        // more often.
        const AI* easier = byLevel[static_cast<L>(static_cast<int>(harder) - 1)];
        EXPECT_LT(byLevel[harder]->actionFar.timeDelay, easier->actionFar.timeDelay);
        EXPECT_GT(byLevel[harder]->defend.percentAction, easier->defend.percentAction);
    }
}

TEST_F(DataTables, ModesChaptersAvatarsAndTemplates) {
    const ModeData& modes = *tables->modeData;
    ASSERT_EQ(modes.modeEmpties.size(), 4u);
    for (auto type : {RewardEmpty::TypeReward::COIN, RewardEmpty::TypeReward::GEM})
        for (int level = 0; level <= 4; ++level)
            EXPECT_GE(modes.GetValue(1, type, static_cast<DataUtils::TYPE_AI>(level)), 0);
    EXPECT_GT(modes.GetValue(1, RewardEmpty::TypeReward::COIN, DataUtils::TYPE_AI::EXTTREME),
              modes.GetValue(1, RewardEmpty::TypeReward::COIN, DataUtils::TYPE_AI::EASY));

    ASSERT_EQ(tables->nameStory.size(), 13u);
    // The cast to unsigned char matters because std::isalnum is undefined for negative values,
    // which a plain char can hold for non-ASCII text.
    for (const std::string& name : tables->nameStory)
        EXPECT_TRUE(std::all_of(name.begin(), name.end(), [](unsigned char ch) { return std::isalnum(ch); })) << name;

    EXPECT_EQ(tables->avatarCreeps->avatarCreeps.size(), 234u);
    const auto& slots = *tables->characterPrefabInGame;
    // Both path lists are indexed by the CharacterState value itself: slot 0 for None, 1 to 42 for
    // heroes, 200 to 433 for story opponents. A list that is too short makes at() throw, which
    // fails the test instead of reading past the end.
    EXPECT_FALSE(slots.playerPaths.at(0).empty());
    EXPECT_FALSE(slots.enemyPaths.at(0).empty());
    for (int v = 1; v <= 42; ++v) EXPECT_FALSE(slots.playerPaths.at(static_cast<size_t>(v)).empty());
    for (int v = 200; v <= 433; ++v) EXPECT_FALSE(slots.enemyPaths.at(static_cast<size_t>(v)).empty());
}

}  // namespace
