// The awakening: a first form swapping to its awakened form's object in the middle of a fight
// or at a story level's start, and the in-place awakening of BaseForm2Skill.
#include <gtest/gtest.h>

#include "fight/ObjectPoolerManager.h"
#include "platform/anim/EventTable.h"
#include "platform/particles/ParticleSystem.h"
#include "skills/BaseForm2Skill.h"
#include "skills/ThorForm1Event.h"
#include "skills/ThorForm2Event.h"
#include "tests/skills/SkillFixture.h"

namespace {

using namespace Base;
using Base::Characters::BaseForm2Skill;
using Base::Characters::ThorForm1Event;
using Base::Characters::ThorForm2Event;
using Base::Physics::SpeciesDamage;
using Other::PoolerManager::ObjectPoolerManager;
using plat::Vector2;
using plat::Vector3;

// Builds the pair of forms by hand rather than through form(), because the awakened form has to
// exist, switched off, beside the first one before either is activated.
class AwakeningTest : public skilltest::SkillFixture {
protected:
    // Thor's first form with its awakened form beside it under one holder, as a template has
    // them; activated as the combatant of the side.
    ThorForm1Event& thor(ClanSkill side, Vector2 at, float facing, bool canAwaken = true, bool withAwake = true) {
        holder = plat::GameObject::create("Thor");
        // While the holder is off, nothing under it activates, so both forms can be completed
        // first. Switching it on at the end wakes the first form only, since the awakened one is
        // also off by its own flag.
        holder->setActive(false);
        made.emplace_back(holder);
        plat::GameObject* first = plat::GameObject::create("ThorForm1", holder);
        plat::GameObject* awake = plat::GameObject::create("ThorForm2", holder);
        awake->setActive(false);
        CombatantBuilder::addLayout(*awake, true, side);
        awakened = &awake->addComponent<ThorForm2Event>();
        CombatantMap::Row row2{.id = CharacterState::ThorForm2, .layout = CombatantMap::Layout::AwakenedForm};
        CombatantBuilder::setUp(*awakened, row2, side);
        CombatantBuilder::addLayout(*first, false, side);
        auto& script = first->addComponent<ThorForm1Event>();
        CombatantMap::Row row1{.id = CharacterState::ThorForm1, .layout = CombatantMap::Layout::FirstForm};
        CombatantBuilder::setUp(script, row1, side);
        // Both overrides come after setUp, so that it cannot overwrite them, and before the holder
        // is switched on, because the story-start choice is made during activation.
        if (!canAwaken) script.tranformState = TranformState::CanNotTranform;
        if (!withAwake) script.awakeObject = nullptr;
        first->transform().setPosition({at.x, at.y, 0});
        first->transform().setLocalScale({facing, 1, 1});
        holder->setActive(true);
        return script;
    }
    // Both pointers refer to the last pair built. The fixture destroys those objects in nextCase,
    // so they are stale until thor() runs again.
    plat::GameObject* holder = nullptr;
    ThorForm2Event* awakened = nullptr;
};

// Awakening runs in two steps: TuLuc_LevelUp shows the charge-up and keeps it in Effect, then
// LevelUp hides it and makes the swap.
TEST_F(AwakeningTest, LevelUpSwapsToTheAwakenedFormWhichRegistersAsTheNewMode) {
    opponent(ClanSkill::Enemy, {4, 0});
    ThorForm1Event& first = thor(ClanSkill::Player, {1, 0}, -1);
    // The test does not assign awakeObject itself, so this also checks that building the pair
    // linked the first form to its sibling.
    ASSERT_EQ(first.awakeObject.get(), &awakened->transform());
    first.TuLuc_LevelUp();
    plat::GameObject* charge = first.Effect.get();
    ASSERT_NE(charge, nullptr);
    EXPECT_NEAR(charge->transform().position().y, -0.2f, 1e-4f);
    EXPECT_EQ(charge, activeCopy(ObjectPoolerManager::Instance()->effectAwakeningPooler));

    first.LevelUp();
    EXPECT_FALSE(first.gameObject().activeSelf());
    EXPECT_FALSE(charge->activeSelf()) << "the charge-up goes with the old form";
    EXPECT_TRUE(awakened->gameObject().activeSelf());
    // The awakened form takes over the place and the facing of the first: built at x 1 with scale
    // -1, it must appear there and still look left.
    EXPECT_EQ(awakened->transform().position(), (Vector3{1, 0, 0}));
    EXPECT_EQ(awakened->transform().localScale(), (Vector3{-1, 1, 1}));
    // Index 0 is the first form's own registration from its activation; index 1 is made by the
    // awakened form when the swap switches it on.
    ASSERT_EQ(fight().player.registrations.size(), 2u);
    EXPECT_EQ(fight().player.registrations[1].record.id, CharacterState::ThorForm2);
    EXPECT_EQ(fight().player.registrations[1].tranformState, TranformState::TranformNewMode);
    EXPECT_EQ(fight().player.registrations[1].combatant, &awakened->transform());
    EXPECT_TRUE(awakened->lightning->isPlaying());
    EXPECT_EQ(fight().calls.back(), "ZoomOut Player 0");

    // The forms stand at x 1 and the opponent at x 4, so they are 3 apart and inside the circle.
    // The hit exists only for its push and fall, which is why its damage is 0.
    ASSERT_EQ(fight().damage.size(), 1u) << "the opponent within 5 of the point above is knocked back";
    const auto& knock = fight().damage[0];
    EXPECT_EQ(knock.victim, ClanSkill::Enemy);
    EXPECT_FLOAT_EQ(knock.hit.damage, 0);
    EXPECT_TRUE(knock.hit.push);
    EXPECT_FALSE(knock.hit.critical);
    EXPECT_EQ(knock.hit.species, SpeciesDamage::Normal);
    EXPECT_TRUE(knock.hit.mustFall);
}

TEST_F(AwakeningTest, TheAwakenedFormIsSetUpWithTheFirstSoTheSwapOnlySwitchesItOn) {
    opponent(ClanSkill::Enemy, {4, 0});
    ThorForm1Event& first = thor(ClanSkill::Player, {1, 0}, 1);
    // Its clip events are registered while it waits, switched off.
    auto* events = awakened->gameObject().getComponent<plat::EventTable>();
    ASSERT_NE(events, nullptr) << "the awakened form's script was not created with the first form";
    EXPECT_FALSE(events->handles("EndAttack"));
    first.LevelUp();
    // The same table before and after shows that the swap does not build the script again; only
    // its handlers become live.
    EXPECT_EQ(awakened->gameObject().getComponent<plat::EventTable>(), events);
    EXPECT_TRUE(events->handles("EndAttack"));
}

TEST_F(AwakeningTest, AnOpponentOutOfTheCircleIsNotKnockedBack) {
    // The opponent is 8 away and its body is 1.2 wide, so even its near edge, at x -7.4, lies
    // outside the radius of 5.
    opponent(ClanSkill::Player, {-8, 0});
    ThorForm1Event& first = thor(ClanSkill::Enemy, {0, 0}, -1);
    first.LevelUp();
    EXPECT_TRUE(fight().damage.empty());
    EXPECT_EQ(fight().calls.back(), "ZoomOut Enemy 1");
    first.LevelUp();  // with no charge-up kept, nothing to hide; no crash
}

TEST_F(AwakeningTest, StoryStartAwakeningMakesTheAwakenedFormTheCombatantAtOnce) {
    // Set before thor() because the form takes the flag while it is being activated; setting it
    // afterwards would have no effect on this form.
    fight().awaken = true;
    ThorForm1Event& first = thor(ClanSkill::Enemy, {5, 0}, -1);
    EXPECT_FALSE(fight().awaken) << "consumed";
    EXPECT_FALSE(first.gameObject().activeSelf());
    EXPECT_TRUE(awakened->gameObject().activeSelf());
    ASSERT_EQ(fight().enemy.registrations.size(), 1u) << "the first form registers nothing";
    EXPECT_EQ(fight().enemy.registrations[0].record.id, CharacterState::ThorForm2);
}

TEST_F(AwakeningTest, StoryStartAwakeningLetsAFormThatCannotAwakenRegisterItself) {
    struct Case {
        bool canAwaken;
        bool withAwake;
    };
    // Either condition alone must stop the swap: the first case has an awakened form but is marked
    // as unable to use it, the second is able but has no object to switch to. The flag is used up
    // in both.
    for (const Case c : {Case{false, true}, Case{true, false}}) {
        // nextCase replaces the fake, so the flag has to be set after it; set before, it would be
        // lost with the old one.
        nextCase();
        fight().awaken = true;
        ThorForm1Event& first = thor(ClanSkill::Enemy, {5, 0}, -1, c.canAwaken, c.withAwake);
        EXPECT_TRUE(first.gameObject().activeSelf());
        ASSERT_EQ(fight().enemy.registrations.size(), 1u);
        EXPECT_EQ(fight().enemy.registrations[0].record.id, CharacterState::ThorForm1);
        EXPECT_FALSE(fight().awaken);
    }
}

// On the player's side the form neither swaps nor takes the flag, so it is still there for an
// opponent's form to consume.
TEST_F(AwakeningTest, ThePlayersFirstFormIgnoresTheStoryFlag) {
    fight().awaken = true;
    ThorForm1Event& first = thor(ClanSkill::Player, {-5, 0}, 1);
    EXPECT_TRUE(first.gameObject().activeSelf());
    EXPECT_TRUE(fight().awaken);
}

// Here one object carries both ids: awakening replaces startCharacterState with
// awakenCharacterState and registers again, with no sibling to switch on.
class InPlaceAwakeningTest : public skilltest::SkillFixture {
protected:
    BaseForm2Skill& make(ClanSkill side) {
        auto& s = form<BaseForm2Skill>(
            CharacterState::ThorForm1, side, {0, 0}, 1,
            [](plat::GameObject& f) -> BaseForm2Skill& {
                // The ids and the transform state are filled in here because form() runs setUp and
                // activates the object right after the maker returns, and that activation already
                // registers and computes damage from them.
                auto& script = f.addComponent<BaseForm2Skill>();
                script.startCharacterState = CharacterState::ThorForm1;
                script.awakenCharacterState = CharacterState::ThorForm2;
                script.tranformState = TranformState::TranformAwaken;
                return script;
            },
            true);
        return s;
    }
    // Expected values are worked out from the same tables the scripts use, so a change to the
    // authored numbers does not break these tests.
    static float atk(CharacterState id) {
        return static_cast<float>(Information::InformationDictionary::Instance()->GetCharacterInformation(id).atk);
    }
    static float skill2(CharacterRatioState r) {
        return Information::InformationDictionary::Instance()->GetCharacterRatio(r).skill2Damage;
    }
};

TEST_F(InPlaceAwakeningTest, LevelUpSwitchesTheIdOnTheSameObjectWithASkillKnockBack) {
    // Chosen before make(), since the team factor is applied when the form is activated.
    fight().teams = DataUtils::TYPE_CHARACTER_MODE::MUTILVSMUTIL;
    opponent(ClanSkill::Enemy, {3, 0});
    BaseForm2Skill& s = make(ClanSkill::Player);
    ASSERT_EQ(fight().player.registrations.size(), 1u);
    EXPECT_EQ(fight().player.registrations[0].tranformState, TranformState::TranformAwaken);
    const float ratio = skill2(s.characterRatioState);
    EXPECT_NEAR(s.Skill2Damage, atk(CharacterState::ThorForm1) * 3 * ratio, 1e-3f) << "the team factor";
    EXPECT_FALSE(s.lightning->isPlaying());

    s.TuLuc_LevelUp();
    plat::GameObject* charge = s._awakening.get();
    ASSERT_NE(charge, nullptr);
    EXPECT_FALSE(s.Effect.isSet()) << "kept apart from the skill charge-up";
    // Activation has already set this to true. Clearing it lets the later check tell whether
    // LevelUp installed the callbacks again.
    fight().player.hasCallbacks = false;
    s.LevelUp();
    EXPECT_FALSE(charge->activeSelf());
    EXPECT_TRUE(s.gameObject().activeSelf()) << "nothing is swapped";
    EXPECT_TRUE(s.lightning->isPlaying());
    EXPECT_EQ(s.startCharacterState, CharacterState::ThorForm2);
    ASSERT_EQ(fight().damage.size(), 1u);
    EXPECT_EQ(fight().damage[0].hit.species, SpeciesDamage::Skill) << "no normal-hit reaction";
    ASSERT_EQ(fight().player.registrations.size(), 2u);
    EXPECT_EQ(fight().player.registrations[1].record.id, CharacterState::ThorForm2);
    EXPECT_EQ(fight().player.registrations[1].tranformState, TranformState::TranformNewMode);
    EXPECT_FALSE(fight().player.hasCallbacks) << "ResetActive registers the stats only";
    // With an attack of 100 for both ids and a ratio of 2, the value would go from 100 * 3 * 2 =
    // 600 before awakening to 100 * 2 = 200 after it.
    EXPECT_NEAR(s.Skill2Damage, atk(CharacterState::ThorForm2) * ratio, 1e-3f) << "and loses the team factor";
}

TEST_F(InPlaceAwakeningTest, AStoryOpponentStartsAwakenedWithTheAwakenedFormsHeroStats) {
    fight().awaken = true;
    fight().mode = DataUtils::TYPE_MODE::STORY;
    // Team mode is on so that the factor of 3 would show if it were applied; the damage expected
    // below is the attack times the ratio alone.
    fight().teams = DataUtils::TYPE_CHARACTER_MODE::MUTILVSMUTIL;
    BaseForm2Skill& s = make(ClanSkill::Enemy);
    EXPECT_FALSE(fight().awaken);
    ASSERT_EQ(fight().enemy.registrations.size(), 1u);
    EXPECT_EQ(fight().enemy.registrations[0].record.id, CharacterState::ThorForm2);
    EXPECT_EQ(fight().enemy.registrations[0].tranformState, TranformState::TranformNewMode);
    // The attack comes from the hero table under ThorForm2, although story mode is on and the form
    // belongs to the enemy, so no story row is used here.
    EXPECT_NEAR(s.Skill2Damage, atk(CharacterState::ThorForm2) * skill2(s.characterRatioState), 1e-3f);
    EXPECT_TRUE(s.lightning->isPlaying());
}

}  // namespace
