// What every base does for a combatant: the damage values it registers with, the combo hit,
// the relays, the moves toward the opponent, the end of the cinematic and the callbacks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/AudioManager.h"
#include "core/DataStory.h"
#include "core/GameTables.h"
#include "core/RootManager.h"
#include "fight/ObjectPoolerManager.h"
#include "platform/anim/Animator.h"
#include "platform/anim/EventTable.h"
#include "platform/particles/ParticleSystem.h"
#include "skills/ThorForm1Event.h"
#include "skills/ThorForm2Event.h"
#include "skills/WolverineForm1Event.h"
#include "tests/skills/SkillFixture.h"

namespace {

using namespace Base;
using Base::Characters::ThorForm1Event;
using Base::Characters::ThorForm2Event;
using Base::Characters::WolverineForm1Event;
using Base::Physics::SpeciesDamage;
using Other::PoolerManager::ObjectPoolerManager;
using plat::Vector2;
using plat::Vector3;

class BaseEventsTest : public skilltest::SkillFixture {
protected:
    // Each call adds another combatant and leaves earlier ones in place until nextCase, so the
    // side's registrations grow and the newest is the last. The fight's mode, teams and flags must
    // be set before the call, because activation reads them.
    template <class S>
    S& hero(CharacterState id, ClanSkill side, Vector2 at = {0, 0}, float facing = 1, bool awakened = false) {
        return form<S>(
            id, side, at, facing, [](plat::GameObject& f) -> S& { return f.addComponent<S>(); }, awakened);
    }
    static const RatioInformation& ratio(CharacterRatioState id) {
        return Information::InformationDictionary::Instance()->GetCharacterRatio(id);
    }
    static float atk(CharacterState id) {
        return static_cast<float>(Information::InformationDictionary::Instance()->GetCharacterInformation(id).atk);
    }
};

TEST_F(BaseEventsTest, ActivationComputesTheEightDamageValuesAndRegistersInOrder) {
    ThorForm1Event& s = hero<ThorForm1Event>(CharacterState::ThorForm1, ClanSkill::Player);
    const float a = atk(CharacterState::ThorForm1);
    const RatioInformation& r = ratio(CharacterRatioState::CharacterNormal);
    // Each value is the hero's attack times the ratio of that move, so an attack of 100 with a
    // ratio of 1.5 gives 150. With no boost and one against one, no other factor applies.
    EXPECT_FLOAT_EQ(s.BulletDamage, a * r.skill1Damage);
    EXPECT_FLOAT_EQ(s.Skill2Damage, a * r.skill2Damage);
    EXPECT_FLOAT_EQ(s.Skill3Damage, a * r.skill3Damage);
    EXPECT_FLOAT_EQ(s._normalDamage1, a * r.normalAttack1);
    EXPECT_FLOAT_EQ(s._normalDamage4, a * r.normalAttack4);
    EXPECT_FLOAT_EQ(s._normalPushDamage, a * r.normalAttackPush);

    ASSERT_EQ(fight().player.registrations.size(), 1u);
    const auto& reg = fight().player.registrations[0];
    EXPECT_EQ(reg.record.id, CharacterState::ThorForm1);
    EXPECT_EQ(reg.tranformState, TranformState::TranformAwaken);
    EXPECT_EQ(reg.combatant, &s.transform());
    EXPECT_EQ(reg.cameraTarget, s.cameraTarget.get());
    EXPECT_EQ(reg.animator, s.gameObject().getComponent<plat::Animator>());
    EXPECT_EQ(reg.effectTeleport, &s.dash->transform());
    EXPECT_TRUE(fight().player.hasCallbacks);
    EXPECT_EQ(fight().player.zoom2, s.zoomSkill2);
    // The hit point of the combo sits 1.5 ahead of the form in local space, so it turns with the
    // facing.
    EXPECT_FLOAT_EQ(s.normalAttackTransform->localPosition().x, 1.5f) << "the combo reach";
    EXPECT_TRUE(s.arrow->activeSelf()) << "the player's marker is shown";
}

TEST_F(BaseEventsTest, AttackBoostGoesToThePlayersFirstFormOnceAndTeamFightsMultiply) {
    // factorFirst belongs to the form that is activated while the boost is waiting, factorSecond
    // to another form built later in the same fight.
    struct Case {
        bool boost;
        DataUtils::TYPE_CHARACTER_MODE teams;
        float factorFirst;
        float factorSecond;
    };
    // The boost is worth 1.3 and a team fight 3, and they multiply: in the last row the first form
    // gets 1.3 * 3 = 3.9. The second form finds the boost already taken and keeps only the 3.
    const Case cases[] = {
        {false, DataUtils::TYPE_CHARACTER_MODE::ONEVSONE, 1.f, 1.f},
        {true, DataUtils::TYPE_CHARACTER_MODE::ONEVSONE, 1.3f, 1.f},
        {true, DataUtils::TYPE_CHARACTER_MODE::MUTILVSMUTIL, 1.3f * 3.f, 3.f},
    };
    const float base = atk(CharacterState::ThorForm1) * ratio(CharacterRatioState::CharacterNormal).skill2Damage;
    for (const Case& c : cases) {
        nextCase();
        fight().fight30 = c.boost;
        fight().teams = c.teams;
        auto& first = hero<ThorForm1Event>(CharacterState::ThorForm1, ClanSkill::Player);
        EXPECT_NEAR(first.Skill2Damage, base * c.factorFirst, 1e-3f);
        EXPECT_FALSE(fight().fight30) << "consumed";
        // Built without nextCase, so it meets the same fake, whose flag the first form has just
        // cleared.
        auto& next = hero<ThorForm1Event>(CharacterState::ThorForm1, ClanSkill::Player);
        EXPECT_NEAR(next.Skill2Damage, base * c.factorSecond, 1e-3f);
    }
    // An awakened form neither takes nor clears the boost; the enemy's first form does not either.
    nextCase();
    fight().fight30 = true;
    // The flag is checked once after both forms, so it stays set only if neither of them takes it.
    hero<ThorForm2Event>(CharacterState::ThorForm2, ClanSkill::Player, {0, 0}, 1, true);
    hero<ThorForm1Event>(CharacterState::ThorForm1, ClanSkill::Enemy);
    EXPECT_TRUE(fight().fight30);
}

TEST_F(BaseEventsTest, StoryOpponentsTakeTheStoryRowsStatsAndThePlayerNever) {
    RootManager* root = nullptr;
    // The story rows come from the game root's table.
    plat::GameObject* rootObject = plat::GameObject::create("RootManager");
    // Kept off until storyData is assigned, so the root does not wake without its table.
    rootObject->setActive(false);
    root = &rootObject->addComponent<RootManager>();
    root->storyData = GameTables::current().storyData.get();
    rootObject->setActive(true);
    ASSERT_NE(RootManager::Instance(), nullptr);
    DataUtils::indexLevelStory = 5;
    // Levels count from 1 and rows from 0, so level 5 uses the row at index 4.
    const StoryEmpty& row = root->storyData->storyEmpties.at(4);
    fight().mode = DataUtils::TYPE_MODE::STORY;

    auto& enemy = hero<WolverineForm1Event>(CharacterState::WolverineForm1, ClanSkill::Enemy, {4, 0}, -1);
    const auto& reg = fight().enemy.registrations.back();
    EXPECT_EQ(reg.record.id, CharacterState::WolverineForm1);
    EXPECT_FLOAT_EQ(reg.record.maxHp, row.maxHp);
    EXPECT_FLOAT_EQ(reg.record.maxMp, row.maxMP);
    EXPECT_FLOAT_EQ(reg.record.criticalPercent, row.crit);
    // The attack comes from the story row, but the ratio is still that of the hero's class, so a
    // row attack of 50 with a ratio of 2 deals 100.
    EXPECT_FLOAT_EQ(enemy.Skill2Damage, row.atk * ratio(CharacterRatioState::CharacterNormal).skill2Damage);

    // Same fight and still story mode; only the side differs, and the player's attack must come
    // from the hero table.
    hero<ThorForm1Event>(CharacterState::ThorForm1, ClanSkill::Player);
    EXPECT_FLOAT_EQ(fight().player.registrations.back().record.atk, atk(CharacterState::ThorForm1));

    // A level with no row does not stop the fight: the hero table's stats stand in.
    DataUtils::indexLevelStory = 999;
    // The capture has to start before the form is built, as the error is logged during activation.
    // Exactly one is expected for the one form.
    plat::Log::Capture log;
    hero<WolverineForm1Event>(CharacterState::WolverineForm1, ClanSkill::Enemy, {4, 0}, -1);
    EXPECT_FLOAT_EQ(fight().enemy.registrations.back().record.atk, atk(CharacterState::WolverineForm1));
    EXPECT_EQ(log.count(plat::LogLevel::Error), 1);
}

TEST_F(BaseEventsTest, NormalAttackDealsItsStepAndCritsByTheDraw) {
    struct Case {
        int stt;
        bool attacking;
        float critical;
        bool near;
        // Zero and a negative value mean different things: 0 expects a recorded hit that deals
        // nothing, while a negative value expects no record at all.
        float factor;  // of the step's damage; < 0: no hit
        bool push;
        bool crit;
    };
    const Case cases[] = {
        {1, true, 0, true, 1, false, false},
        {4, true, 0, true, 1, false, false},
        {5, true, 0, true, 1, true, false},
        {0, true, 0, true, 0, false, false},  // an odd step still connects, with no damage
        {6, true, 0, true, 0, false, false},
        {2, true, 100, true, 1.5f, false, true},  // the draw is at most 99
        {2, false, 0, true, -1, false, false},    // not attacking
        {2, true, 0, false, -1, false, false},    // nothing in reach
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("stt " + std::to_string(c.stt));
        nextCase();
        // The form stands at x 0 with its hit point at 1.5. A body at 1.2 is 1.2 wide and covers
        // 0.6 to 1.8, so the point lies inside it; a body at 6 begins at 5.4 and is out of reach.
        opponent(ClanSkill::Enemy, {c.near ? 1.2f : 6.f, 0});
        auto& s = hero<ThorForm1Event>(CharacterState::ThorForm1, ClanSkill::Player);
        // Set after activation but before the attack: NormalAttack asks the fight for the state
        // and the critical chance when it runs.
        fight().player.state = c.attacking ? PlayerState::ATTACK : PlayerState::IDLE;
        fight().player.critical = c.critical;
        s.NormalAttack(c.stt);
        if (c.factor < 0) {
            EXPECT_TRUE(fight().damage.empty());
            continue;
        }
        ASSERT_EQ(fight().damage.size(), 1u);
        const auto& hit = fight().damage[0].hit;
        // Indexed by the combo step, with the push attack as step 5 and an unused 0 in front so
        // that steps count from 1.
        const float step[] = {
            0, s._normalDamage1, s._normalDamage2, s._normalDamage3, s._normalDamage4, s._normalPushDamage};
        // The range check also keeps step 6 from reading past the end of the array. For step 2
        // with a critical chance of 100, the result is _normalDamage2 * 1.5.
        const float expected = (c.stt >= 1 && c.stt <= 5) ? step[c.stt] * c.factor : 0.f;
        EXPECT_FLOAT_EQ(hit.damage, expected);
        EXPECT_EQ(hit.push, c.push);
        EXPECT_EQ(hit.critical, c.crit);
        EXPECT_EQ(hit.species, SpeciesDamage::Normal);
        EXPECT_TRUE(hit.mustFall);
    }
}

TEST_F(BaseEventsTest, RelaysGoToTheOwnSidesController) {
    auto& s = hero<WolverineForm1Event>(CharacterState::WolverineForm1, ClanSkill::Enemy, {3, 0}, -1);
    // The events are sent by name through the table, as an animation clip would send them, so the
    // test covers the binding of each name as well as the relay behind it.
    auto& events = plat::EventTable::of(s.gameObject());
    for (const char* e : {"Walk", "Run", "Buff", "Defend", "EndHit", "Jump", "EndJump", "EndSkill", "ResetIdle"})
        events.dispatch(e, 0);
    // Sent apart from the others because its number matters: the 3 must reach the controller as
    // the attack step.
    events.dispatch("EndAttack", 3);
    // The order follows the dispatches above. Walk arrives as a move BACK and Run as a move FRONT.
    const std::vector<std::string> expected = {"EventMove BACK", "EventMove FRONT", "EventBuff",    "EventDefend",
                                               "EventEndHit",    "EventJump",       "EventEndJump", "EventEndSkill",
                                               "EventResetIdle", "EventEndAttack 3"};
    EXPECT_EQ(fight().enemy.relays, expected);
    EXPECT_TRUE(fight().player.relays.empty());
}

TEST_F(BaseEventsTest, DashAndBlinkStopShortOfTheOpponentOnTheSideTheyFaceFrom) {
    struct Case {
        float facing;
        float expectedX;
    };
    // The stop is 1.5 from the opponent at x 6, on the side the facing decides: looking right
    // gives 6 - 1.5 = 4.5, looking left gives 6 + 1.5 = 7.5, even though the form starts at x 0 in
    // both cases.
    for (const Case c : {Case{1, 4.5f}, Case{-1, 7.5f}}) {
        nextCase();
        opponent(ClanSkill::Enemy, {6, 0.5f});
        auto& s = hero<ThorForm1Event>(CharacterState::ThorForm1, ClanSkill::Player, {0, 0}, c.facing);
        s.DashToTarget();
        EXPECT_FLOAT_EQ(s.transform().position().x, 0) << "a glide";
        // The glide must be over within 0.2 seconds. The opponent's height of 0.5 is reached as
        // well, so the move is not only sideways.
        driver().runFor(0.2f);
        EXPECT_NEAR(s.transform().position().x, c.expectedX, 1e-3f);
        EXPECT_NEAR(s.transform().position().y, 0.5f, 1e-3f);
        // Back to the origin first; from where the dash ended, the form would already be at the
        // expected place and the blink would prove nothing.
        s.transform().setPosition({0, 0, 0});
        s.StopTele();
        EXPECT_NEAR(s.transform().position().x, c.expectedX, 1e-3f) << "a blink, at once";
    }
}

TEST_F(BaseEventsTest, EndOfCinematicAndBlinkStartTellTheHub) {
    auto& player = hero<ThorForm1Event>(CharacterState::ThorForm1, ClanSkill::Player);
    player.SkillEndPlayCam();
    EXPECT_EQ(fight().calls, std::vector<std::string>{"ZoomOut Player 0"});
    ASSERT_EQ(fight().notices.size(), 1u);
    // The player's end of cinematic sends both notice flags as false, that is, neither skill 1 nor
    // a normal attack.
    EXPECT_EQ(fight().notices[0], std::make_pair(false, false));

    auto& enemy = hero<ThorForm1Event>(CharacterState::ThorForm1, ClanSkill::Enemy, {4, 0}, -1);
    // Only calls is cleared. The notices stay, so the count of 1 further down shows that the
    // enemy's call added none.
    fight().calls.clear();
    enemy.SkillEndPlayCam();
    enemy.StartTele();
    EXPECT_EQ(fight().calls, (std::vector<std::string>{"ZoomOut Enemy 1", "FogUnActive"}));
    EXPECT_EQ(fight().notices.size(), 1u) << "the enemy's end of cinematic warns nobody";
    EXPECT_EQ(activeCopies(ObjectPoolerManager::Instance()->effectBlinkPooler), 1);
}

TEST_F(BaseEventsTest, CallbacksShowTheirEffects) {
    auto& s = hero<ThorForm1Event>(CharacterState::ThorForm1, ClanSkill::Player, {2, 0}, -1);
    ObjectPoolerManager& pools = *ObjectPoolerManager::Instance();
    // A reference into the current fake, so it is valid only while that fake lives; calling
    // nextCase in this test would leave it dangling.
    auto& callbacks = fight().player.callbacks;

    callbacks.defendOn();
    plat::GameObject* shield = activeCopy(pools.effectShieldPooler);
    ASSERT_NE(shield, nullptr);
    EXPECT_NEAR(shield->transform().position().x, 1.7f, 1e-4f) << "0.3 ahead of a combatant facing left";
    EXPECT_NEAR(shield->transform().position().y, 1.4f, 1e-4f);
    EXPECT_EQ(shield->transform().localScale(), (Vector3{-1, 1, 1}));

    // Emptied first so that the assertion below can only pass if Buff handed over a new callback.
    fight().player.buffOn = nullptr;
    s.Buff();
    ASSERT_TRUE(fight().player.buffOn);
    fight().player.buffOn();
    fight().player.buffOn();
    EXPECT_EQ(activeCopies(pools.effectBuffHeroPooler), 1) << "one aura at a time";
    // Death and the end of the buff are separate steps: dead hides the aura but leaves _buff set,
    // and buffOff is what lets go of it.
    callbacks.dead();
    EXPECT_EQ(activeCopies(pools.effectBuffHeroPooler), 0);
    EXPECT_TRUE(s._buff.isSet()) << "death hides the aura and keeps the reference";
    EXPECT_FALSE(s.arrow->activeSelf());
    callbacks.buffOff();
    EXPECT_FALSE(s._buff.isSet());

    callbacks.jumpUp();
    EXPECT_FALSE(s.smoke->activeSelf());
    callbacks.jumpDown();
    EXPECT_TRUE(s.smoke->activeSelf());

    callbacks.teleportOn();
    EXPECT_TRUE(s.dash->isPlaying());
    // The dash effect is mirrored to match the form, which was built facing left.
    EXPECT_EQ(s.dash->transform().localScale(), (Vector3{-1, 1, 1}));

    callbacks.hit();
    plat::GameObject* spark = activeCopy(pools.effectNormalHitPooler);
    ASSERT_NE(spark, nullptr);
    EXPECT_NEAR(spark->transform().position().y, 1.5f, 1e-4f);
    EXPECT_NEAR(s.Pos.x, 2.f, 1e-4f);
}

TEST_F(BaseEventsTest, ARememberedEffectIsHiddenOnlyWhileItIsStillTheCopyThisScriptTook) {
    auto& s = hero<WolverineForm1Event>(CharacterState::WolverineForm1, ClanSkill::Player);
    // Puts the side in SKILL before the event is fired, the state a combatant has while its skill
    // clip plays.
    fight().player.state = PlayerState::SKILL;
    s.fire("Skill2TuLuc");
    plat::GameObject* charge = s.Effect.get();
    ASSERT_NE(charge, nullptr);
    // The effect ends by itself; the pool hands the same copy to someone else, who shows it.
    charge->setActive(false);
    ObjectPooler* pool = s.poolsOf(*s.handlerFor("Skill2TuLuc")).object.get();
    // Confirms the premise: the pool really does give out the very copy that Effect still refers
    // to. With another copy the final check would pass without testing anything.
    ASSERT_EQ(pool->GetPooledObject().get(), charge);
    charge->setActive(true);
    // The pointer is the same and the object is active, so neither is enough to tell whose effect
    // it is. The script has to notice that the copy was switched off since it took it.
    s.SkillStopTuLuc();
    EXPECT_TRUE(charge->activeSelf()) << "the other user's copy is left alone";

    // Starts with no aura held, so that CallBackBuffOn takes one from the pool now; with one still
    // held it would not show a second.
    s._buff.reset();
    s.CallBackBuffOn();
    plat::GameObject* aura = s._buff.get();
    ASSERT_NE(aura, nullptr);
    aura->setActive(false);
    aura->setActive(true);  // taken again by the other side's charge
    s.CallBackBuffOff();
    EXPECT_TRUE(aura->activeSelf());
    // The reference is dropped even though the aura was not hidden, so a later buff can take a
    // copy of its own.
    EXPECT_FALSE(s._buff.isSet());
}

}  // namespace
