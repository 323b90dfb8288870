// Every hero form fights: a sample of the matrix of every form against every story opponent
// plays to its end on every run, each form once on the player side against a story opponent
// and once on the enemy side against another hero. The whole matrix is a longer run, off by
// default (docs/skills.md):
//     build/release/bin/tests_game --gtest_also_run_disabled_tests
//         --gtest_filter='RosterFights.DISABLED_EveryHeroFormAgainstEveryStoryOpponent'
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/HeadlessFight.h"
#include "skills/CombatantMap.h"
#include "support/GameFixture.h"

namespace {

std::vector<CharacterState> heroForms() {
    std::vector<CharacterState> out;
    for (const auto& row : CombatantMap::current().rows())
        if (static_cast<int>(row.id) < 100) out.push_back(row.id);
    return out;
}

std::vector<CharacterState> storyOpponents() {
    std::vector<CharacterState> out;
    for (const auto& row : CombatantMap::current().rows())
        if (static_cast<int>(row.id) >= 200) out.push_back(row.id);
    return out;
}

class RosterFights : public gametest::GameFixture {
protected:
    void processStarted(plat::Engine&) override { HeadlessFight::prepare(); }

    void fight(CharacterState player, CharacterState enemy, uint64_t seed) {
        HeadlessFight::Options o;
        o.player = player;
        o.enemy = enemy;
        o.ai = DataUtils::TYPE_AI::HARD;
        o.seed = seed;
        SCOPED_TRACE(characterStateName(player) + " vs " + characterStateName(enemy));
        std::string why;
        ASSERT_TRUE(HeadlessFight::playable(player, &why)) << why;
        ASSERT_TRUE(HeadlessFight::playable(enemy, &why)) << why;
        restart();
        const HeadlessFight::Report r = HeadlessFight::run(engine(), o);
        EXPECT_TRUE(r.ended) << HeadlessFight::format(o, r);
        EXPECT_GT(r.playerHits + r.enemyHits, 0) << HeadlessFight::format(o, r);
    }
};

class RosterSample : public RosterFights, public ::testing::WithParamInterface<int> {};

// One hero's three forms.
TEST_P(RosterSample, EachFormFightsOnBothSides) {
    const std::vector<CharacterState> forms = heroForms();
    const std::vector<CharacterState> opponents = storyOpponents();
    ASSERT_EQ(forms.size(), 42u);
    ASSERT_FALSE(opponents.empty());
    for (size_t i = static_cast<size_t>(GetParam()) * 3; i < static_cast<size_t>(GetParam()) * 3 + 3; ++i) {
        // A stride through the opponents, so that the sample meets creeps, elites and bosses of
        // every chapter.
        fight(forms[i], opponents[(i * 37 + 11) % opponents.size()], i + 1);
        fight(forms[(i + 17) % forms.size()], forms[i], i + 101);
    }
}

INSTANTIATE_TEST_SUITE_P(Heroes, RosterSample, ::testing::Range(0, 14));

TEST_F(RosterFights, DISABLED_EveryHeroFormAgainstEveryStoryOpponent) {
    const std::vector<CharacterState> opponents = storyOpponents();
    uint64_t seed = 1;
    for (CharacterState form : heroForms())
        for (CharacterState opponent : opponents) fight(form, opponent, seed++);
}

}  // namespace
