// DoctorStrange's three forms against their skill sheets (written by hand, apart from data/skills.json).
#include "tests/skills/DesignTable.h"

namespace {

using namespace Base;
using K = HandlerKind;
using D = DamageBase;

// Pos links three rows. Skill3Instance writes it, 1.25 above the opponent's feet, and Skill3Effect
// later reads it through Spot::AtPos. The Skill3 hit between them has no effect, which leaves Pos
// alone; giving it one would move the final effect.
TEST(DoctorStrangeTable, FirstForm) {
    // Skill2 hits for half, so two of them make a whole, while Skill3 puts all its damage into one
    // blow that always pushes.
    skilltest::expectDesign(
        "DoctorStrangeForm1Event",
        {skilltest::skill1Row("skill1F1PlayerPooler", "skill1F1EnemyPooler"),
         {.event = "Skill2TuLuc", .kind = K::Charge, .pool = "tuLucSkill2F1Pooler"},
         {.event = "Skill2Instance",
          .kind = K::Aim,
          .pool = "skill2F1Pooler",
          .spot = Spot::Caster,
          .offset = {0.5f, 1.5f}},
         {.event = "Skill2",
          .kind = K::Hit,
          .base = D::Skill2,
          .share = 0.5f,
          .push = "stt",
          .effect = "effectSkill2F1Pooler"},
         {.event = "Skill3TuLuc", .kind = K::Charge, .pool = "tuLucSkill3F1Pooler", .anchor = 3, .drift = true},
         {.event = "Skill3Instance",
          .kind = K::Visual,
          .pool = "skill3F1Pooler",
          .effect = "effectSkill3F1Pooler",
          .spot = Spot::Opponent,
          .offset = {0, 1.25f},
          .setsPos = true},
         {.event = "Skill3Effect",
          .kind = K::Visual,
          .pool = "effectSkill3FinalF1Pooler",
          .spot = Spot::AtPos,
          .keepsOwnScale = true},
         {.event = "Skill3", .kind = K::Hit, .base = D::Skill3, .share = 1, .push = "always"}});
}

// An orb skill takes two rows: Skill2TuLuc makes three orbs, and each Skill2 launches one for a
// third of the damage. The launch row has pools of its own, so a new shot replaces the orb. Its
// "stt>=2" picks the third launch, since numbers start at 0.
TEST(DoctorStrangeTable, SecondForm) {
    // This form expects the first form's Skill1 pools. Only the third form has its own.
    skilltest::expectDesign("DoctorStrangeForm2Event",
                            {skilltest::skill1Row("skill1F1PlayerPooler", "skill1F1EnemyPooler"),
                             {.event = "Skill2TuLuc", .kind = K::Orb, .pool = "tuLucSkill2F2Pooler", .orbs = 3},
                             {.event = "Skill2",
                              .kind = K::Orb,
                              .pool = "skill2F2PlayerPooler",
                              .enemyPool = "skill2F2EnemyPooler",
                              .base = D::Skill2,
                              .share = 1.f / 3,
                              .push = "stt>=2"},
                             {.event = "Skill3Instance",
                              .kind = K::Visual,
                              .pool = "skill3F2Pooler",
                              .spot = Spot::OpponentGround,
                              .setsPos = true},
                             {.event = "Skill3",
                              .kind = K::Hit,
                              .base = D::Skill3,
                              .share = 0.5f,
                              .push = "stt",
                              .effect = "effectSkill3F2Pooler"}});
}

// Here the launch row has send set and no pool, because the waiting orb itself flies. That is why
// the player's and the enemy's pools stand on the Skill3TuLuc row: the side has to be settled when
// the orbs are made.
TEST(DoctorStrangeTable, ThirdForm) {
    // Both Skill3 rows name anchor 3 and must agree on it. Six orbs at a sixth each add up to the
    // full damage, and "stt>=5" leaves the push to the last one.
    skilltest::expectDesign("DoctorStrangeForm3Event",
                            {skilltest::skill1Row("skill1F3PlayerPooler", "skill1F3EnemyPooler"),
                             {.event = "Skill2Instance",
                              .kind = K::Aim,
                              .pool = "skill2F3Pooler",
                              .spot = Spot::Caster,
                              .offset = {-1, 4.25f}},
                             {.event = "Skill2",
                              .kind = K::Hit,
                              .base = D::Skill2,
                              .share = 1,
                              .push = "always",
                              .effect = "effectSkill2F3Pooler"},
                             {.event = "Skill3TuLuc",
                              .kind = K::Orb,
                              .pool = "skill3F3PlayerPooler",
                              .enemyPool = "skill3F3EnemyPooler",
                              .anchor = 3,
                              .orbs = 6},
                             {.event = "Skill3",
                              .kind = K::Orb,
                              .base = D::Skill3,
                              .share = 1.f / 6,
                              .push = "stt>=5",
                              .anchor = 3,
                              .send = true}});
}

}  // namespace
