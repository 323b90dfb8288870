// Hulk's three forms against their skill sheets (written by hand, apart from data/skills.json).
#include "tests/skills/DesignTable.h"

namespace {

using namespace Base;
using K = HandlerKind;
using D = DamageBase;
using skilltest::DesignRow;

// Skill 3 uses two shares: 1/12 for an ordinary hit and 0.5 for the final one. Six ordinary hits
// and the final one would make 6/12 + 1/2, one full skill. Skill 2 lands whole in a single
// DamToTarget that always pushes, and this form has no charge row for skill 3.
TEST(HulkTable, FirstForm) {
    // Both hit events name their own effect pool, but only DamToTarget3 adds a second one in
    // effectZero, the shared hit effect.
    skilltest::expectDesign("HulkForm1Event",
                            {skilltest::skill1Row("skill1F1PlayerPooler", "skill1F1EnemyPooler"),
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
                              .share = 1.f / 12,
                              .shareFinal = 0.5f,
                              .push = "stt",
                              .effect = "effectSkill3F1Pooler",
                              .effectZero = "shared:effectHitPooler"}});
}

// Both skills are split into equal parts here: two DamToTarget hits at 0.5, or fourteen
// DamToTarget3 hits at 1/14, make one full skill. No shareFinal is given, unlike the skill 3 rows
// of the first and third forms, so changing the number of hits means changing the share with it.
TEST(HulkTable, SecondForm) {
    // Write the fractions with 1.f: in integers 1 / 14 would be 0 and the row would expect no
    // damage.
    skilltest::expectDesign("HulkForm2Event",
                            {skilltest::skill1Row("skill1F2PlayerPooler", "skill1F2EnemyPooler"),
                             {.event = "Skill2TuLuc", .kind = K::Charge, .pool = "tuLucSkill2F2Pooler"},
                             {.event = "DamToTarget",
                              .kind = K::Hit,
                              .base = D::Skill2,
                              .share = 0.5f,
                              .push = "stt",
                              .effect = "effectSkill2F2Pooler",
                              .effectZero = "shared:effectHitPooler"},
                             {.event = "Skill3TuLuc", .kind = K::Charge, .pool = "tuLucSkill3F2Pooler", .anchor = 3},
                             {.event = "DamToTarget3",
                              .kind = K::Hit,
                              .base = D::Skill3,
                              .share = 1.f / 14,
                              .push = "stt",
                              .effect = "effectSkill3F2Pooler",
                              .effectZero = "shared:effectHitPooler"}});
}

// Skill 2 keeps the second form's split of two halves, while skill 3 returns to the first form's
// 1/12 with a final 0.5.
TEST(HulkTable, ThirdForm) {
    // In the last row effectZero is the form's own effectSkill3F3Pooler and effect is the separate
    // effectSkill3FinalF3Pooler. The other split hits in these tables put the shared hit effect in
    // effectZero, so copying a row from them would get this one wrong.
    skilltest::expectDesign("HulkForm3Event",
                            {skilltest::skill1Row("skill1F3PlayerPooler", "skill1F3EnemyPooler"),
                             {.event = "Skill2TuLuc", .kind = K::Charge, .pool = "tuLucSkill2F3Pooler"},
                             {.event = "DamToTarget",
                              .kind = K::Hit,
                              .base = D::Skill2,
                              .share = 0.5f,
                              .push = "stt",
                              .effect = "effectSkill2F3Pooler",
                              .effectZero = "shared:effectHitPooler"},
                             {.event = "Skill3TuLuc", .kind = K::Charge, .pool = "tuLucSkill3F3Pooler", .anchor = 3},
                             {.event = "DamToTarget3",
                              .kind = K::Hit,
                              .base = D::Skill3,
                              .share = 1.f / 12,
                              .shareFinal = 0.5f,
                              .push = "stt",
                              .effect = "effectSkill3FinalF3Pooler",
                              .effectZero = "effectSkill3F3Pooler"}});
}

}  // namespace
