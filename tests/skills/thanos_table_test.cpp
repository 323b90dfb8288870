// Thanos's three forms against their skill sheets (written by hand, apart from data/skills.json).
#include "tests/skills/DesignTable.h"

namespace {

using namespace Base;
using K = HandlerKind;
using D = DamageBase;
using skilltest::DesignRow;

// The Skill 1 row common to the first and second forms, which fire the same F1 projectiles. A
// change here alters what both tests expect.
const DesignRow kSkill1F1 = skilltest::skill1Row("skill1F1PlayerPooler", "skill1F1EnemyPooler");

// The Skill 2 blow has one share and always pushes. The Skill 3 blow has two shares, 0.25 and a
// final 0.5, and two effects: the pool with Final in its name is the ordinary effect and the other
// is effectZero, so swapping the names would break the row.
TEST(ThanosTable, FirstForm) {
    skilltest::expectDesign("ThanosForm1Event",
                            {kSkill1F1,
                             {.event = "Skill2TuLuc", .kind = K::Charge, .pool = "tuLucSkill2F1Pooler"},
                             {.event = "DamToTarget",
                              .kind = K::Hit,
                              .base = D::Skill2,
                              .share = 1,
                              .push = "always",
                              .effect = "effectSkill2F1Pooler"},
                             {.event = "DamToTarget3",
                              .kind = K::Hit,
                              .base = D::Skill3,
                              .share = 0.25f,
                              .shareFinal = 0.5f,
                              .push = "stt",
                              .effect = "effectSkill3FinalF1Pooler",
                              .effectZero = "effectSkill3F1Pooler"}});
}

// Designated initializers must follow the order in which DesignRow declares its fields, and a
// field left out keeps its default. So Skill2Instance, a drop, names neither damage base nor
// share, and the Skill 2 blow gives a third without a separate final share.
TEST(ThanosTable, SecondForm) {
    skilltest::expectDesign(
        "ThanosForm2Event",
        {kSkill1F1,
         {.event = "Skill2TuLuc", .kind = K::Charge, .pool = "tuLucSkill2F2Pooler"},
         {.event = "Skill2Instance", .kind = K::Drop, .pool = "skill2F2Pooler", .duration = 0.25f, .jitter = true},
         {.event = "Skill2",
          .kind = K::Hit,
          .base = D::Skill2,
          .share = 1.f / 3,
          .push = "stt",
          .effect = "effectSkill2F2Pooler"},
         {.event = "Skill3TuLuc", .kind = K::Charge, .pool = "tuLucSkill3F2Pooler", .anchor = 3},
         {.event = "Skill3",
          .kind = K::Bullet,
          .pool = "skill3F2PlayerPooler",
          .enemyPool = "skill3F2EnemyPooler",
          .base = D::Skill3,
          .share = 1,
          .push = "collider",
          .notice = AiNotice::Other}});
    // Index 2 is Skill2Instance, counted as in the rows above: 0 is Skill 1 and 1 is Skill2TuLuc.
    // A handler inserted before it in the catalogue would make this line look at another event.
    EXPECT_TRUE(SkillScriptCatalogue::find("ThanosForm2Event")->handlers()[2].jitter) << "the jitter variant";
}

// This form has Skill 1 pools of its own, so its row is built in place. The prefix "shared:" marks
// the hit spark common to all fighters, as opposed to names of the form's own pools; both blows
// use it as effectZero.
TEST(ThanosTable, ThirdForm) {
    skilltest::expectDesign("ThanosForm3Event",
                            {skilltest::skill1Row("skill1F3PlayerPooler", "skill1F3EnemyPooler"),
                             {.event = "Skill2TuLuc", .kind = K::Charge, .pool = "tuLucSkill2F3Pooler"},
                             {.event = "DamToTarget",
                              .kind = K::Hit,
                              .base = D::Skill2,
                              .share = 0.1f,
                              .shareFinal = 0.5f,
                              .push = "stt",
                              .effect = "effectSkill2F3Pooler",
                              .effectZero = "shared:effectHitPooler"},
                             {.event = "Skill3TuLuc", .kind = K::Charge, .pool = "tuLucSkill3F3Pooler", .anchor = 3},
                             {.event = "DamToTarget3",
                              .kind = K::Hit,
                              .base = D::Skill3,
                              .share = 0.25f,
                              .shareFinal = 0.5f,
                              .push = "stt",
                              .effect = "effectSkill3F3Pooler",
                              .effectZero = "shared:effectHitPooler"}});
}

}  // namespace
