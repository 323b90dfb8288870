// HawkEye: the second form's fan and drop, and the third form's throws.
#include <gtest/gtest.h>

#include "fight/BallAuto.h"
#include "fight/physics/BasePhysicCollider.h"
#include "tests/skills/HeroArena.h"

namespace {

using namespace Base;
using Base::Physics::BasePhysicCollider;
using plat::Vector2;

// The empty class gives these tests their own suite name on top of the shared arena. GoogleTest
// builds a new fixture object for each TEST_F, so members set in one test don't reach the next.
class HawkEye : public skilltest::HeroArena {};

TEST_F(HawkEye, TheFanFliesUpDownAndLevelTheWayTheCasterFaces) {
    for (float facing : {1.f, -1.f}) {
        SCOPED_TRACE(facing);
        // The counts below, three active balls and one notice, are for a single facing, so the
        // arena is renewed before the second pass sets up its own pair.
        nextCase();
        // Multiplying by the facing keeps the opponent in front of the caster: x is 6 on the first
        // pass and -6 on the second.
        opponent(ClanSkill::Enemy, {6 * facing, 0});
        SkillScript& s = hero("HawkEyeForm2Event", CharacterState::HawkEyeForm2, ClanSkill::Player, {0, 0}, facing);
        s.fire("Skill2");
        const Vector2 from = s.attackPoint();
        // The order matters: ball k is checked against heights[k], so up, down and level must come
        // out in this sequence.
        const float heights[] = {0.5f, -0.5f, 0.f};
        ASSERT_EQ(activeCopies(objects(s, "Skill2")), 3);
        for (int k = 0; k < 3; ++k) {
            plat::GameObject* ball = activeCopy(objects(s, "Skill2"), k);
            ASSERT_NE(ball, nullptr);
            EXPECT_FLOAT_EQ(ball->getComponent<BasePhysicCollider>()->Damage(), s.Skill2Damage / 3);
            // Facing right with height 0.5, the direction {1, 0.5} normalizes to about {0.894,
            // 0.447}, which puts the target about {17.89, 8.94} from the attack point. Facing left
            // flips only x.
            expectNear(ball->getComponent<SkillCharacter::BallAuto>()->target(),
                       from + Vector2{facing, heights[k]}.normalized() * 20.f, "20 units along its line");
        }
        EXPECT_EQ(fight().notices.size(), 1u) << "one notice after the three";
    }
}

TEST_F(HawkEye, TheDropLandsWhereTheOpponentStoodAndTheBlowDealsTheSkill) {
    opponent(ClanSkill::Enemy, {4, 0});
    SkillScript& s = hero("HawkEyeForm2Event", CharacterState::HawkEyeForm2, ClanSkill::Player, {0, 0}, 1);
    s.fire("Skill3Instance");
    plat::GameObject* drop = activeCopy(objects(s, "Skill3Instance"));
    ASSERT_NE(drop, nullptr);
    expectNear(at(drop), {4, 10}, "10 above the feet");
    // Moving the opponent after the drop has appeared tells a landing spot fixed at the cast (x =
    // 4) from one that follows the target (x = 7).
    fight().enemy.combatant->setPosition({7, 0, 0});
    // Just longer than the 0.4 second duration in the second form's table, so the drop has arrived
    // by the checks.
    driver().runFor(0.45f);
    EXPECT_FALSE(drop->activeSelf()) << "hidden on arrival";
    expectNear(at(drop), {4, 0}, "where the feet were when it fell");
    EXPECT_TRUE(fight().damage.empty()) << "the drop deals nothing";
    s.fire("Skill3");
    ASSERT_EQ(fight().damage.size(), 1u);
    EXPECT_FLOAT_EQ(fight().damage[0].hit.damage, s.Skill3Damage);
    EXPECT_TRUE(fight().damage[0].hit.push);
}

TEST_F(HawkEye, ThrownProjectilesLandATenthEachWithoutPushEvenAfterTheCasterIsHit) {
    opponent(ClanSkill::Enemy, {6, 0});
    SkillScript& s = hero("HawkEyeForm3Event", CharacterState::HawkEyeForm3, ClanSkill::Player, {0, 0}, 1);
    for (int i = 0; i < 3; ++i) s.fire("Skill3");
    // The caster is hit before any time has run, so all three projectiles are still on their way
    // and must land regardless.
    fight().player.state = PlayerState::HIT;
    driver().runFor(0.5f);
    ASSERT_EQ(fight().damage.size(), 3u);
    for (const auto& d : fight().damage) {
        EXPECT_FLOAT_EQ(d.hit.damage, s.Skill3Damage / 10);
        EXPECT_FALSE(d.hit.push);
    }
    fight().player.state = PlayerState::SKILL;
    // The same event is fired with 0 and then 1: the first hit must not push and the second must.
    // They follow the three throws, so they are damage records 3 and 4.
    s.fire("DamToTarget3", 0);
    s.fire("DamToTarget3", 1);
    ASSERT_EQ(fight().damage.size(), 5u);
    EXPECT_FALSE(fight().damage[3].hit.push);
    EXPECT_TRUE(fight().damage[4].hit.push);
}

}  // namespace
