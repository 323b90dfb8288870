// CaptainAmerica's awakened forms against their skill sheets (written by hand, apart from data/skills.json).
#include "tests/skills/DesignTable.h"

namespace {

using namespace Base;
using K = HandlerKind;
using D = DamageBase;
using skilltest::DesignRow;

// Both tests list the rows a form should have and let skilltest::expectDesign compare them with
// the event table of the given name. The two forms share this skill-1 row; their other pools carry
// the form in their names, except for form 2's thrown object.
const DesignRow kSkill1 = skilltest::skill1Row("skill1PlayerPooler", "skill1EnemyPooler");

// Skill 2 is paid in two halves, 0.5 by the throw and 0.5 by the hit. The throw names no push and
// the hit always pushes, so the clip has to fire Skill2 before DamToTarget. Skill 3 is a single
// hit with the full share.
TEST(CaptainAmericaTable, SecondForm) {
    skilltest::expectDesign("CaptainAmericaForm2Event",
                            {kSkill1,
                             {.event = "Skill2TuLuc", .kind = K::Charge, .pool = "tuLucSkill2F2Pooler"},
                             {.event = "Skill2",
                              .kind = K::Throw,
                              .pool = "skill2Pooler",
                              .base = D::Skill2,
                              .share = 0.5f,
                              .effect = "shared:effectHitPooler"},
                             {.event = "DamToTarget",
                              .kind = K::Hit,
                              .base = D::Skill2,
                              .share = 0.5f,
                              .push = "always",
                              .effect = "effectSkill2F2Pooler"},
                             {.event = "Skill3TuLuc", .kind = K::Charge, .pool = "tuLucSkill3F2Pooler", .anchor = 3},
                             {.event = "Skill3",
                              .kind = K::Hit,
                              .base = D::Skill3,
                              .share = 1,
                              .push = "always",
                              .effect = "effectSkill3F2Pooler"}});
}

// Four DamToTarget ticks and one Skill2 hit spend 4 x 0.125 + 0.5 = 1. In skill 3 the hits and the
// throw carry 0.2 each, so five such events fill the budget, and DamToTarget3, the one that
// pushes, belongs at the end. The flight row names no damage.
TEST(CaptainAmericaTable, ThirdForm) {
    skilltest::expectDesign(
        "CaptainAmericaForm3Event",
        {kSkill1,
         {.event = "Skill2TuLuc", .kind = K::Charge, .pool = "tuLucSkill2F3Pooler"},
         {.event = "DamToTarget",
          .kind = K::Hit,
          .base = D::Skill2,
          .share = 0.125f,
          .effect = "shared:effectHitPooler"},
         {.event = "Skill2",
          .kind = K::Hit,
          .base = D::Skill2,
          .share = 0.5f,
          .push = "always",
          .effect = "effectSkill2F3Pooler"},
         {.event = "Skill3ToTarget", .kind = K::Flight, .pool = "skill3F3Pooler", .distance = 20, .duration = 1},
         {.event = "Skill3", .kind = K::Hit, .base = D::Skill3, .share = 0.2f, .effect = "shared:effectHitPooler"},
         {.event = "Skill3Instance",
          .kind = K::Throw,
          .pool = "skill3T2F3Pooler",
          .base = D::Skill3,
          .share = 0.2f,
          .effect = "effectSkill3F3Pooler"},
         {.event = "DamToTarget3",
          .kind = K::Hit,
          .base = D::Skill3,
          .share = 0.2f,
          .push = "always",
          .effect = "effectSkill3F3Pooler"}});
}

}  // namespace
