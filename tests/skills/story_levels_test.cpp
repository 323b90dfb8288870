// The headless fight's engine plays a sample of story levels to their end: each level's
// opponent (creeps, elites of every species, story forms, bosses) against a first-form hero,
// among them the heroes whose scripts are new.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "app/HeadlessFight.h"
#include "core/GameTables.h"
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

}  // namespace
