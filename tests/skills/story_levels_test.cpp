// The headless fight's engine plays a sample of story levels to their end: each level's
// opponent (creeps, elites of every species, story forms, bosses) against a first-form hero,
// among them the heroes whose scripts are new.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "app/HeadlessFight.h"
#include "core/GameTables.h"
#include "skills/CombatantMap.h"
#include "skills/SkillScriptCatalogue.h"
#include "support/GameFixture.h"

namespace {

class StoryLevelsTest : public gametest::GameFixture {
protected:
    void processStarted(plat::Engine&) override { HeadlessFight::prepare(); }
};

TEST_F(StoryLevelsTest, ASampleOfStoryLevelsIsFoughtToItsEnd) {
    struct Case {
        int level;
        CharacterState player;
    };
    // Creeps and elites of several families, a story form standing in for an unbuilt script,
    // the BlackPanther and Hawkeye bosses, chapter 12 and 13 creeps, elites and bosses.
    const Case cases[] = {
        {1, CharacterState::BlackWidowForm1},   {6, CharacterState::CapAmericaForm1},
        {9, CharacterState::BPantherForm1},     {66, CharacterState::ThorForm1},
        {126, CharacterState::WolverineForm1},  {171, CharacterState::BlackWidowForm1},
        {180, CharacterState::CapAmericaForm1}, {198, CharacterState::BPantherForm1},
        {207, CharacterState::ThorForm1},       {219, CharacterState::BlackWidowForm1},
        {225, CharacterState::CapAmericaForm1}, {234, CharacterState::BPantherForm1},
    };
    // The opponents first: a restart drops the tables.
    std::vector<CharacterState> opponents;
    {
        const auto story = GameTables::current().storyData;
        ASSERT_NE(story, nullptr);
        ASSERT_EQ(story->storyEmpties.size(), static_cast<size_t>(GameTables::kStoryLevels));
        for (const Case& c : cases)
            opponents.push_back(story->storyEmpties[static_cast<size_t>(c.level - 1)].nameCharacter);
    }
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        HeadlessFight::Options o;
        o.player = c.player;
        o.enemy = opponents[i];
        SCOPED_TRACE("level " + std::to_string(c.level) + ": " + HeadlessFight::format(o, {}));
        std::string why;
        ASSERT_TRUE(HeadlessFight::playable(o.enemy, &why)) << why;
        ASSERT_TRUE(HeadlessFight::playable(o.player, &why)) << why;
        restart();
        const HeadlessFight::Report r = HeadlessFight::run(engine(), o);
        EXPECT_TRUE(r.ended) << HeadlessFight::format(o, r);
        EXPECT_GT(r.playerHits + r.enemyHits, 0) << "the fight was fought";
    }
}

// The stronger opponents of these levels fight with their own hero's awakened forms.
TEST_F(StoryLevelsTest, HeroOpponentsFightWithTheirOwnHerosAwakenedScripts) {
    const std::pair<int, const char*> levels[] = {
        {27, "SpiderManForm2Event"},      {36, "SpiderManForm3Event"},      {45, "LokiForm2Event"},
        {54, "LokiForm3Event"},           {63, "CaptainAmericaForm2Event"}, {72, "CaptainAmericaForm3Event"},
        {99, "HulkForm2Event"},           {108, "HulkForm3Event"},          {153, "DoctorStrangeForm2Event"},
        {162, "DoctorStrangeForm3Event"}, {189, "HawkEyeForm2Event"},       {198, "HawkEyeForm3Event"},
    };
    const auto story = GameTables::current().storyData;
    ASSERT_NE(story, nullptr);
    for (const auto& [level, script] : levels) {
        SCOPED_TRACE("level " + std::to_string(level));
        const CharacterState opponent = story->storyEmpties.at(static_cast<size_t>(level - 1)).nameCharacter;
        const CombatantMap::Row* row = CombatantMap::current().find(opponent);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->script, script);
        EXPECT_NE(Base::SkillScriptCatalogue::find(row->script), nullptr) << "built";
    }
}

}  // namespace
