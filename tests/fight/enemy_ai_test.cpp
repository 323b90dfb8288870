// The enemy AI: scheduling and its delays, the weighted draws of the attack decision, the
// defence and charge-break reactions, chains, the charge target and the difficulty's record.
// The draws come from a scripted source that also records the bounds each draw was asked for.
#include <gtest/gtest.h>

#include <deque>
#include <utility>
#include <vector>

#include "fight/AiRandom.h"
#include "fight/FightFixture.h"
#include "platform/app/Log.h"

namespace {

using Base::GameState;
using fighttest::FightFixture;
using State = PlayerState;

// Hands out scripted whole numbers (clamped into the asked range) and floats (the low end when
// nothing is scripted), and records every range it was asked for.
class ScriptedDraws : public Base::AiRandom {
public:
    std::deque<int> ints;
    std::deque<float> floats;
    std::vector<std::pair<int, int>> intRanges;
    std::vector<std::pair<float, float>> floatRanges;

    int range(int a, int b) override {
        intRanges.emplace_back(a, b);
        int v = a;
        if (!ints.empty()) {
            v = ints.front();
            ints.pop_front();
        }
        return b <= a ? a : std::clamp(v, a, b - 1);
    }
    float range(float a, float b) override {
        floatRanges.emplace_back(a, b);
        float v = a;
        if (!floats.empty()) {
            v = floats.front();
            floats.pop_front();
        }
        return v;
    }
};

class EnemyAi : public FightFixture {
protected:
    void SetUp() override {
        FightFixture::SetUp();
        enemy->SetAiRandom(&draws);
        enemy->_ai = AI{};  // the fixture has no tables: every test writes the fields it needs
        playing();
    }
    void TearDown() override {
        enemy->SetAiRandom(nullptr);
        FightFixture::TearDown();
    }
    void placeEnemyAt(float distance) {
        enemyBody.object->transform().setPosition({playerBody.object->transform().position().x + distance, 0});
    }
    // The upper bound of the last weighted draw: the sum of the weights that counted.
    int lastDrawSum() const { return draws.intRanges.empty() ? -1 : draws.intRanges.back().second; }

    ScriptedDraws draws;
};

// --- Scheduling.

struct DelayCase {
    const char* name;
    int pace;
    bool fullMana;
    float low, high;
};

TEST_F(EnemyAi, AnAttackDecisionsDelayRunsFromATenthOfItsBaseToTheBaseShortenedByThePace) {
    enemy->_ai.actionFar.timeDelay = 2.f;
    enemy->_ai.actionFullMP.timeDelay = 4.f;
    const DelayCase cases[] = {
        {"pace 1", 1, false, 0.2f, 2.f},
        {"after a charge", 2, false, 0.1f, 1.f},
        {"after a walk-in, a guard or a dash", 20, false, 0.01f, 0.1f},
        {"full mana", 1, true, 0.4f, 4.f},
    };
    for (const DelayCase& c : cases) {
        SCOPED_TRACE(c.name);
        draws.floatRanges.clear();
        enemy->_combo = 0;
        enemy->_accelerateAi = c.pace;
        enemy->Mp(c.fullMana ? enemy->_maxMp : 100.f);
        enemy->AiCheckAction();
        ASSERT_EQ(draws.floatRanges.size(), 1u);
        EXPECT_FLOAT_EQ(draws.floatRanges[0].first, c.low);
        EXPECT_FLOAT_EQ(draws.floatRanges[0].second, c.high);
        EXPECT_TRUE(enemy->_eventAttack);
    }
}

TEST_F(EnemyAi, ReactionsAreDelayedFromTwiceATenthOfTheirTimeToTheirTime) {
    enemy->_ai.defend = {2.f, 100.f, 0, 1, 0};
    enemy->_ai.breaking.timeDelay = 2.f;
    enemy->_ai.breaking.percentAction = 100.f;

    enemy->AiCheckDefend(false, false);
    ASSERT_TRUE(enemy->_eventDefend);
    ASSERT_EQ(draws.floatRanges.size(), 1u);
    EXPECT_FLOAT_EQ(draws.floatRanges[0].first, 0.4f);
    EXPECT_FLOAT_EQ(draws.floatRanges[0].second, 2.f);

    enemy->ResetAi();
    draws.floatRanges.clear();
    enemy->AiCheckBreaking();
    ASSERT_TRUE(enemy->_eventBreaking);
    ASSERT_EQ(draws.floatRanges.size(), 1u);
    EXPECT_FLOAT_EQ(draws.floatRanges[0].first, 0.4f);
    EXPECT_FLOAT_EQ(draws.floatRanges[0].second, 2.f);

    // A charge notice schedules nothing while any event is pending.
    enemy->_eventBreaking = false;
    enemy->_eventAttack = true;
    enemy->AiCheckBreaking();
    EXPECT_FALSE(enemy->_eventBreaking);
}

TEST_F(EnemyAi, TheFightStartsWithAQuickDecisionAndAChainGivesItsLengthInQuickDecisions) {
    enemy->_ai.actionFar.timeDelay = 2.f;
    enemy->_ai.combo = {100, 3, 3};
    enemy->StartAi();
    EXPECT_FLOAT_EQ(enemy->_delayTime, 0.05f);
    EXPECT_EQ(enemy->_combo, 0);

    enemy->AiCheckAction();  // the chain roll: 3 more
    EXPECT_EQ(enemy->_combo, 3);
    EXPECT_FLOAT_EQ(enemy->_delayTime, 0.2f);
    for (int i = 0; i < 3; ++i) {
        enemy->AiCheckAction();
        EXPECT_FLOAT_EQ(enemy->_delayTime, 0.05f);
    }
    EXPECT_EQ(enemy->_combo, 0);
    enemy->_ai.combo = {0, 0, 0};
    enemy->AiCheckAction();
    EXPECT_FLOAT_EQ(enemy->_delayTime, 0.2f);
}

TEST_F(EnemyAi, TheCountdownFiresThePendingDecisionWhileTheEnemyIdles) {
    enemy->_ai.actionFar.percentMoveToAttack_0 = 10;
    enemy->Mp(0);
    placeEnemyAt(6);
    enemy->_combo = 1;
    enemy->AiCheckAction();
    step(1);
    EXPECT_EQ(enemy->BoolWalk(), 0.f);
    step(3);  // 0.05 s at 60 frames a second
    EXPECT_EQ(enemy->BoolWalk(), 1.f);
    EXPECT_FALSE(enemy->_eventAttack);
}

// --- The attack decision.

TEST_F(EnemyAi, AtMeleeRangeTheDecisionIsAlwaysTheCombo) {
    enemy->_ai.actionFar.percentMoveToAttack_0 = 100;
    placeEnemyAt(1.5f);
    enemy->AiEventAttack();
    EXPECT_EQ(enemy->EnemyState(), State::ATTACK);
    EXPECT_EQ(enemy->BoolAttack(), 1);
}

struct DashCase {
    float distance;
    bool counts;
};

TEST_F(EnemyAi, TheDashWeightCountsOnlyFromThreeUpToSevenUnits) {
    enemy->_ai.actionFar.percentMoveToAttack_2 = 10;
    enemy->_ai.actionFar.percentSurfToAttack_2 = 10;
    for (const DashCase c : {DashCase{2.9f, false}, DashCase{3.f, true}, DashCase{6.9f, true}, DashCase{7.f, false}}) {
        SCOPED_TRACE(c.distance);
        enemy->StopAction(true);
        enemy->Mp(100);  // band 2: from the dash cost (80) below the skill-2 cost (150)
        placeEnemyAt(c.distance);
        draws.ints = {10};  // past the walk-in's weight
        enemy->AiEventAttack();
        EXPECT_EQ(lastDrawSum(), c.counts ? 20 : 10);
        if (c.counts)
            EXPECT_EQ(enemy->EnemyState(), State::DASH);
        else
            EXPECT_EQ(enemy->BoolWalk(), 1.f);  // walking in
    }
}

TEST_F(EnemyAi, WithEveryWeightZeroTheLastActionOfTheTableIsTaken) {
    placeEnemyAt(10);
    enemy->Mp(0);  // band 0: charge, walk in
    enemy->AiEventAttack();
    EXPECT_EQ(enemy->BoolWalk(), 1.f);

    // A defence reaction: skill 1 when a skill 1 was seen and is affordable, else the guard.
    enemy->StopAction(true);
    enemy->_checkSkill1 = true;
    enemy->Mp(100);
    enemy->AiEventDefend();
    EXPECT_EQ(enemy->EnemyState(), State::SKILL);

    enemy->StopAction(true);
    enemy->_checkSkill1 = false;
    enemy->AiEventDefend();
    EXPECT_TRUE(enemy->BoolDefend());
    EXPECT_FLOAT_EQ(enemy->_delayTime, 2.f);
}

TEST_F(EnemyAi, AChargeJustEndedIsNeverDrawnAgainRightAway) {
    enemy->_ai.actionFar.percentUpgradePower_0 = 10;
    enemy->_ai.actionFar.percentMoveToAttack_0 = 10;
    placeEnemyAt(10);
    enemy->Mp(0);
    enemy->_finishBuff = true;
    enemy->AiEventAttack();
    EXPECT_EQ(lastDrawSum(), 10);
    EXPECT_FALSE(enemy->_finishBuff);
}

TEST_F(EnemyAi, AtFullManaASkillWithoutACostIsDrawnOnlyByAFormThatCanTransform) {
    enemy->_ai.actionFullMP.percentSkill3_0 = 10;
    enemy->_ai.actionFullMP.percentSkill3_1 = 10;
    enemy->_ai.actionFullMP.percentMoveToAttack_0 = 10;
    enemy->_ai.actionFullMP.percentMoveToAttack_1 = 10;
    enemy->_skill3Mp = 0;
    placeEnemyAt(10);

    enemy->_eventActive = true;  // cannot transform
    enemy->Mp(enemy->_maxMp);
    enemy->AiEventAttack();
    EXPECT_EQ(lastDrawSum(), 10);

    enemy->StopAction(true);
    enemy->_eventActive = false;
    enemy->Mp(enemy->_maxMp);
    draws.ints = {10};
    enemy->AiEventAttack();
    EXPECT_EQ(lastDrawSum(), 20);
    EXPECT_EQ(enemy->EnemyState(), State::SKILL);
}

// --- Reactions.

TEST_F(EnemyAi, ThePlayersComboNeverStartsADefenceButKeepsAGuardUpForASecondMore) {
    enemy->_ai.defend = {2.f, 100.f, 0, 1, 0};
    enemy->AiCheckDefend(false, true);
    EXPECT_FALSE(enemy->_eventDefend);

    enemy->DefendOn();
    enemy->EnemyState(State::DEFEND);
    enemy->_delayTime = 0.3f;
    enemy->AiCheckDefend(false, true);
    EXPECT_FLOAT_EQ(enemy->_delayTime, 1.f);
    enemy->_delayTime = 1.7f;
    enemy->AiCheckDefend(false, false);
    EXPECT_FLOAT_EQ(enemy->_delayTime, 1.7f);
    EXPECT_FALSE(enemy->_eventDefend);
}

TEST_F(EnemyAi, ADefenceReactionDuringAnAttackOrAHitDoesNothing) {
    enemy->_ai.defend = {2.f, 100.f, 1, 0, 0};
    for (State busy : {State::ATTACK, State::HIT}) {
        enemy->EnemyState(busy);
        enemy->_eventDefend = true;
        enemy->AiEventDefend();
        EXPECT_FALSE(enemy->_eventDefend);
        EXPECT_EQ(enemy->EnemyState(), busy);
    }
}

TEST_F(EnemyAi, AChargeBreakEndsTheChargeAndDrawsByBand) {
    enemy->_ai.breaking.percentMoveToAttack_0 = 10;
    enemy->Mp(0);
    placeEnemyAt(10);
    enemy->EnemyState(State::BUFF);
    enemy->AiEventBreaking();
    EXPECT_EQ(enemy->EnemyState(), State::IDLE);
    EXPECT_EQ(enemy->BoolWalk(), 1.f);

    // Band 1: skill 1 counts only inside the dash window.
    enemy->StopAction(true);
    enemy->_ai.breaking = {};
    enemy->_ai.breaking.percentSkill1_1 = 10;
    enemy->_ai.breaking.percentNone_1 = 10;
    enemy->Mp(60);
    enemy->AiEventBreaking();
    EXPECT_EQ(lastDrawSum(), 10);
    placeEnemyAt(4);
    enemy->AiEventBreaking();
    EXPECT_EQ(lastDrawSum(), 20);
    EXPECT_EQ(enemy->EnemyState(), State::SKILL);
}

// A charge-break reaction scheduled while the enemy guards takes over the guard's countdown.
// Whichever of the two reaches 0 first, the reaction must not be left pending at 0 once the guard
// is down: the enemy would stand idle, scheduling nothing, until it was hit. The delays cover
// both orders within a frame.
TEST_F(EnemyAi, AChargeBreakScheduledDuringAGuardEndsWithItAndTheEnemyActsAgain) {
    enemy->_ai.breaking.timeDelay = 2.f;
    enemy->_ai.breaking.percentAction = 100.f;
    enemy->_ai.actionFar.timeDelay = 1.f;
    enemy->_ai.actionFar.percentMoveToAttack_0 = 10;
    for (float delay : {0.40f, 0.41f, 0.42f, 0.43f, 0.5f}) {
        SCOPED_TRACE(delay);
        enemy->StopAction(true);
        enemy->Mp(0);
        placeEnemyAt(6);
        enemy->DefendOn();
        enemy->EnemyState(State::DEFEND);
        draws.floats = {delay};
        enemy->AiCheckBreaking();  // the player starts charging
        ASSERT_TRUE(enemy->_eventBreaking);
        step(60);
        EXPECT_FALSE(enemy->BoolDefend()) << "the guard is down";
        EXPECT_FALSE(enemy->_eventBreaking) << "the reaction is still pending with its countdown at 0";
        enemy->EventResetIdle();  // the guard clip's return to idle
        step(30);
        EXPECT_EQ(enemy->BoolWalk(), 1.f) << "the enemy stands idle";
    }
}

TEST_F(EnemyAi, TrainingMakesNoDecisionExceptTheTutorialsDefenceLessonAttacks) {
    hub->typeMode = DataUtils::TYPE_MODE::TRANINING;
    enemy->_ai.defend = {2.f, 100.f, 1, 0, 0};
    enemy->_ai.breaking.percentAction = 100.f;
    enemy->AiCheckDefend(false, false);
    enemy->AiCheckBreaking();
    enemy->AiCheckAction();
    EXPECT_FALSE(enemy->_eventDefend);
    EXPECT_FALSE(enemy->_eventBreaking);
    EXPECT_FALSE(enemy->_eventAttack);
    EXPECT_TRUE(draws.intRanges.empty());
}

// --- The charge target.

struct TargetCase {
    CharacterRatioState rule;
    float mana;
    std::vector<float> candidates;
};

TEST_F(EnemyAi, TheChargeTargetIsOneOfTheCostsAboveTheManaAllowedByTheFormsRule) {
    // Costs: skill 1 50, dash 80, skill 2 150, skill 3 300, maximum 500.
    const TargetCase cases[] = {
        {CharacterRatioState::CharacterNormal, 0, {50, 80, 150, 300, 500}},
        {CharacterRatioState::CharacterNormal, 100, {150, 300, 500}},
        // Only the maximum is left: mana exactly at a rule's highest cost counts as past it, and
        // a creep rule never aims at a skill it does not have.
        {CharacterRatioState::CharacterNormal, 300, {500}},
        {CharacterRatioState::CreepWithSkill1, 0, {50, 80, 500}},
        {CharacterRatioState::CreepWithSkill1, 80, {500}},
        {CharacterRatioState::CreepWithSkill2, 60, {80, 150, 500}},
        {CharacterRatioState::CreepWithSkill3, 150, {500}},
        {static_cast<CharacterRatioState>(9), 0, {500}},  // a value no rule names: the maximum only
    };
    for (const TargetCase& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.rule) << " at " << c.mana);
        enemy->_characterRatioState = c.rule;
        enemy->Mp(c.mana);
        for (std::size_t i = 0; i < c.candidates.size(); ++i) {
            draws.ints = {static_cast<int>(i)};
            EXPECT_FLOAT_EQ(enemy->NewTargetMp(), c.candidates[i]);
            EXPECT_EQ(lastDrawSum(), static_cast<int>(c.candidates.size()));
        }
    }
}

// --- The record.

TEST_F(EnemyAi, AMissingRecordIsLoggedAndTheEnemyWalksInAndFightsAtMelee) {
    plat::Log::Capture log;
    enemy->_ai.actionFar.timeDelay = 9.f;
    hub->difficultLevel = DataUtils::TYPE_AI::HARD;
    const AI& ai = enemy->Ai();
    EXPECT_EQ(ai.actionFar.timeDelay, 2.f);
    EXPECT_EQ(log.count("fallback AI record"), 1);
    enemy->Ai();  // the same level: no new fetch
    EXPECT_EQ(log.count("fallback AI record"), 1);

    enemy->Mp(200);  // band 3: its strongest choice would be skill 2
    placeEnemyAt(10);
    enemy->AiEventAttack();
    EXPECT_EQ(enemy->BoolWalk(), 1.f);
    EXPECT_EQ(enemy->EnemyState(), State::IDLE);
}

}  // namespace
