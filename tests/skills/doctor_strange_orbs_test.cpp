// DoctorStrange's kept orbs: the making events, the launches in and out of order, what a
// waiting orb carries, orbs that ended meanwhile, launches that name no orb point, resets,
// and the first form's mark and final effect.
#include <gtest/gtest.h>

#include "fight/BallAuto.h"
#include "fight/physics/BasePhysicCollider.h"
#include "platform/app/Log.h"
#include "tests/skills/HeroArena.h"

namespace {

using namespace Base;
using Base::Physics::BasePhysicCollider;
using Base::Physics::SpeciesPush;
using plat::Vector2;

// Stages for the second and third form. In both the opponent's feet are at x = 6, so its chest,
// the point the orbs fly at, is (6, 1.5). The hero stands at the origin facing it.
class DoctorStrangeOrbs : public skilltest::HeroArena {
protected:
    // The form whose launch hides a waiting orb and fires a separate shot in its place. The
    // opponent is placed before the hero is made.
    SkillScript& form2() {
        opponent(ClanSkill::Enemy, {6, 0});
        return hero("DoctorStrangeForm2Event", CharacterState::DoctorForm2, ClanSkill::Player, {0, 0}, 1);
    }
    // The form whose waiting orbs fly themselves, so its launches show up in the pool of
    // Skill3TuLuc and not in one of their own.
    SkillScript& form3(ClanSkill side = ClanSkill::Player) {
        opponent(ControllerAccess::opponentOf(side), {6, 0});
        return hero("DoctorStrangeForm3Event", CharacterState::DoctorForm3, side, {0, 0}, 1);
    }
};

TEST_F(DoctorStrangeOrbs, SecondFormReplacesTheOldestOrbByAShotFromThePointItNames) {
    SkillScript& s = form2();
    s.fire("Skill2TuLuc");
    ASSERT_EQ(s.SkillObject.size(), 3u);
    plat::Transform* anchor = s.skill2TuLuc.get();
    for (int stt = 0; stt < 3; ++stt) {
        SCOPED_TRACE(stt);
        // Taken before the launch, because firing removes the entry from SkillObject and the
        // pointer could not be had from there afterwards.
        plat::GameObject* oldest = s.SkillObject.front().remembered();
        // Orb number stt was made at child stt, so with launches in order the hidden orb and the
        // new shot share a point. The next test separates the two.
        expectNear(at(oldest), point(anchor->child(stt)), "the orbs wait at the points, oldest first");
        s.fire("Skill2", stt);
        EXPECT_FALSE(oldest->activeSelf());
        plat::GameObject* shot = activeCopy(objects(s, "Skill2"));
        ASSERT_NE(shot, nullptr);
        expectNear(at(shot), point(anchor->child(stt)), "from the point stt names");
        auto* collider = shot->getComponent<BasePhysicCollider>();
        EXPECT_FLOAT_EQ(collider->Damage(), s.Skill2Damage / 3);
        EXPECT_EQ(collider->speciesPush(), stt == 2 ? SpeciesPush::Push : SpeciesPush::UnPush) << "only the third";
        EXPECT_TRUE(shot->getComponent<SkillCharacter::BallAuto>()->isMoving());
        // Hides the shot so that activeCopy finds the next one in the following pass, and so that
        // the count of 0 after the loop is about the fourth launch alone.
        shot->setActive(false);
    }
    s.fire("Skill2", 0);
    EXPECT_EQ(activeCopies(objects(s, "Skill2")), 0) << "a fourth launch finds no orb";
    EXPECT_TRUE(fight().notices.empty()) << "orb launches warn nobody";
}

TEST_F(DoctorStrangeOrbs, OutOfOrderTheOldestOrbGoesWhileTheShotStartsAtTheNamedPoint) {
    SkillScript& s = form2();
    s.fire("Skill2TuLuc");
    plat::GameObject* first = s.SkillObject.front().remembered();
    // Number 2 picks the start point and the push but not the orb: the one hidden is the oldest,
    // made at child 0. A push on this very first launch shows that the rule reads the number, not
    // how many orbs are gone.
    s.fire("Skill2", 2);
    EXPECT_FALSE(first->activeSelf());
    plat::GameObject* shot = activeCopy(objects(s, "Skill2"));
    ASSERT_NE(shot, nullptr);
    expectNear(at(shot), point(s.skill2TuLuc->child(2)), "child 2");
    EXPECT_EQ(shot->getComponent<BasePhysicCollider>()->speciesPush(), SpeciesPush::Push);
}

TEST_F(DoctorStrangeOrbs, ALaunchNamingNoOrbPointIsIgnoredAndLogged) {
    SkillScript& s = form2();
    s.fire("Skill2TuLuc");
    // The two values just outside the valid range, which runs from 0 to childCount() - 1.
    for (int stt : {-1, s.skill2TuLuc->childCount()}) {
        SCOPED_TRACE(stt);
        // A new capture for each pass, so that a message from the first bad launch cannot satisfy
        // the check on the second.
        plat::Log::Capture log;
        s.fire("Skill2", stt);
        EXPECT_EQ(s.SkillObject.size(), 3u) << "no orb is spent";
        EXPECT_EQ(activeCopies(objects(s, "Skill2TuLuc")), 3);
        EXPECT_EQ(activeCopies(objects(s, "Skill2")), 0);
        EXPECT_TRUE(log.contains("no orb point")) << "the launch is logged";
    }
}

TEST_F(DoctorStrangeOrbs, WaitingOrbsCarryNothingAndTheSixthLaunchPushes) {
    SkillScript& s = form3();
    s.fire("Skill3TuLuc");
    ASSERT_EQ(s.SkillObject.size(), 6u);
    for (const KeptCopy& orb : s.SkillObject) {
        auto* collider = orb.remembered()->getComponent<BasePhysicCollider>();
        ASSERT_NE(collider, nullptr);
        // A collider deals what it carries, so an orb with damage could hurt an opponent who
        // merely touches it while it waits.
        EXPECT_EQ(collider->Damage(), 0.f) << "no damage before the launch";
        EXPECT_EQ(collider->speciesPush(), SpeciesPush::UnPush);
    }
    for (int stt = 0; stt < 6; ++stt) {
        SCOPED_TRACE(stt);
        plat::GameObject* orb = s.SkillObject.front().remembered();
        // Read before firing, since the target is measured from the place where the orb waited.
        const Vector2 from = at(orb);
        s.fire("Skill3", stt);
        EXPECT_TRUE(orb->activeSelf()) << "the orb itself flies";
        auto* collider = orb->getComponent<BasePhysicCollider>();
        EXPECT_FLOAT_EQ(collider->Damage(), s.Skill3Damage / 6);
        // Numbers count from 0, so 5 is the sixth and last launch.
        EXPECT_EQ(collider->speciesPush(), stt == 5 ? SpeciesPush::Push : SpeciesPush::UnPush);
        // The direction has length 1 before it is stretched, so the flight is 30 units long
        // however near the opponent is. An orb waiting at (0, 1.5), for example, would aim at (30,
        // 1.5), far past the chest at (6, 1.5).
        expectNear(orb->getComponent<SkillCharacter::BallAuto>()->target(),
                   from + (Vector2{6, 1.5f} - from).normalized() * 30.f, "30 units toward the chest");
    }
    EXPECT_TRUE(s.SkillObject.empty());
}

TEST_F(DoctorStrangeOrbs, ALaunchSkipsOrbsThatEndedMeanwhile) {
    SkillScript& s = form3();
    s.fire("Skill3TuLuc");
    plat::GameObject* gone = s.SkillObject[0].remembered();
    plat::GameObject* next = s.SkillObject[1].remembered();
    // Ends the oldest orb from outside, as a collision might, while its entry stays in
    // SkillObject.
    gone->setActive(false);
    s.fire("Skill3", 0);
    EXPECT_FALSE(gone->activeSelf());
    EXPECT_TRUE(next->getComponent<SkillCharacter::BallAuto>()->isMoving()) << "the next kept orb goes";
    // One launch uses up two entries, the dead one it drops and the live one it sends: 6 - 2 = 4.
    EXPECT_EQ(s.SkillObject.size(), 4u);
}

TEST_F(DoctorStrangeOrbs, AResetLosesTheOrbsButASkillHitKeepsThemForTheNextCharge) {
    SkillScript& s = form3();
    s.fire("Skill3TuLuc");
    // The reset both empties the list and hides the orbs. Doing only the first would leave orbs on
    // screen that nothing can launch.
    s.CallBackReset();  // a normal-attack hit taken
    EXPECT_TRUE(s.SkillObject.empty());
    EXPECT_EQ(activeCopies(objects(s, "Skill3TuLuc")), 0);
    s.fire("Skill3", 0);
    EXPECT_EQ(activeCopies(objects(s, "Skill3TuLuc")), 0) << "later launches do nothing";

    s.fire("Skill3TuLuc");
    fight().player.state = PlayerState::HIT;  // a skill hit: no reset, the launches are out of SKILL
    s.fire("Skill3", 0);
    // Being out of SKILL stops the launch before it touches the list, so all six orbs are still
    // kept.
    EXPECT_EQ(s.SkillObject.size(), 6u);
    plat::GameObject* old = s.SkillObject.front().remembered();
    const Vector2 waited = at(old);
    fight().player.state = PlayerState::SKILL;
    s.fire("Skill3TuLuc");
    // A new charge adds to the list and does not replace it: 6 left over and 6 new.
    EXPECT_EQ(s.SkillObject.size(), 12u);
    s.fire("Skill3", 0);
    EXPECT_TRUE(old->getComponent<SkillCharacter::BallAuto>()->isMoving()) << "the older orbs go first";
    // No frame has run since the launch, so the orb is flying but has not moved yet.
    expectNear(at(old), waited, "from where it waited");
}

TEST_F(DoctorStrangeOrbs, FirstFormsFinalEffectShowsAtTheMarkAndTheLastBlowLeavesPosThere) {
    opponent(ClanSkill::Enemy, {5, 0});
    SkillScript& s = hero("DoctorStrangeForm1Event", CharacterState::DoctorForm1, ClanSkill::Player, {0, 0}, 1);
    s.fire("Skill3Instance");
    expectNear(s.Pos, {5, 1.25f}, "the mark above the opponent's feet");
    // Moved after the mark was made, so that anything that reads the opponent's place again would
    // give x = 8 and not 5.
    fight().enemy.combatant->setPosition({8, 0, 0});
    // This hit has no effect to show, which is why Pos survives it. An effect placed on the
    // opponent would overwrite Pos, and Skill3Effect would then appear in the wrong place.
    s.fire("Skill3");
    ASSERT_EQ(fight().damage.size(), 1u);
    EXPECT_FLOAT_EQ(fight().damage[0].hit.damage, s.Skill3Damage);
    EXPECT_TRUE(fight().damage[0].hit.push);
    expectNear(s.Pos, {5, 1.25f}, "a damage-only blow leaves Pos");
    s.fire("Skill3Effect");
    plat::GameObject* final = activeCopy(objects(s, "Skill3Effect"));
    ASSERT_NE(final, nullptr);
    expectNear(at(final), {5, 1.25f}, "where the mark was");
}

TEST_F(DoctorStrangeOrbs, SecondFormsGroundVisualIsOnTheGroundUnderAnAirborneOpponent) {
    // Three units up in the air, so that the opponent's own height and the ground line give
    // different answers.
    opponent(ClanSkill::Enemy, {4, 3});
    SkillScript& s = hero("DoctorStrangeForm2Event", CharacterState::DoctorForm2, ClanSkill::Player, {0, 0}, 1);
    s.fire("Skill3Instance");
    plat::GameObject* visual = activeCopy(objects(s, "Skill3Instance"));
    ASSERT_NE(visual, nullptr);
    expectNear(at(visual), {4, 0}, "the opponent's x at height 0");
    expectNear(s.Pos, {4, 0}, "kept in Pos");
}

}  // namespace
