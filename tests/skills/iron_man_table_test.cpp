// IronMan's three forms against their skill sheets (written by hand, apart from data/skills.json).
#include "tests/skills/DesignTable.h"

namespace {

using namespace Base;
using K = HandlerKind;
using D = DamageBase;
using skilltest::DesignRow;

// All three forms use the same skill 1 pools, so the row is built once and copied into each test's
// list. Changing it changes what every form expects; a form that gets its own pools needs its own
// row.
const DesignRow kSkill1 = skilltest::skill1Row("skill1F1PlayerPooler", "skill1F1EnemyPooler");

// Each skill takes three events: a charge, an Instance event that places the aimed object, and a
// hit that carries the damage. The Aim rows have no base or share, since the damage stands in the
// hit rows. Skill 2 is dealt in thirds through DamToTarget, so three hits make the full amount,
// while skill 3 lands whole and always pushes.
TEST(IronManTable, FirstForm) {
    // Both aimed objects are placed from the caster at height 1.25, but on opposite sides in x: 1
    // for skill 2 and -1 for skill 3. Only the skill 2 row sets an aim, Aiming::Tilt; the other
    // Aim rows in these tables leave that field at its default.
    skilltest::expectDesign("IronManForm1Event",
                            {kSkill1,
                             {.event = "Skill2TuLuc", .kind = K::Charge, .pool = "tuLucSkill2F1Pooler"},
                             {.event = "Skill2Instance",
                              .kind = K::Aim,
                              .pool = "skill2F1Pooler",
                              .spot = Spot::Caster,
                              .offset = {1, 1.25f},
                              .aim = Aiming::Tilt},
                             {.event = "DamToTarget",
                              .kind = K::Hit,
                              .base = D::Skill2,
                              .share = 1.f / 3,
                              .push = "stt",
                              .effect = "effectSkill2F1Pooler"},
                             {.event = "Skill3TuLuc", .kind = K::Charge, .pool = "tuLucSkill3F1Pooler", .anchor = 3},
                             {.event = "Skill3Instance",
                              .kind = K::Aim,
                              .pool = "skill3F1Pooler",
                              .spot = Spot::Caster,
                              .offset = {-1, 1.25f}},
                             {.event = "Skill3",
                              .kind = K::Hit,
                              .base = D::Skill3,
                              .share = 1,
                              .push = "always",
                              .effect = "effectSkill3F1Pooler"}});
}

// Skill 2 is a single full hit here, with no charge and no Instance row, so DamToTarget is its
// only event. Skill 3 keeps the sequence of charge, aimed object and hit.
TEST(IronManTable, SecondForm) {
    // DamToTarget is worth the whole skill 2 in this form, against a third in the first, so the
    // same event name can't share one row between forms.
    skilltest::expectDesign("IronManForm2Event",
                            {kSkill1,
                             {.event = "DamToTarget",
                              .kind = K::Hit,
                              .base = D::Skill2,
                              .share = 1,
                              .push = "always",
                              .effect = "effectSkill2F2Pooler"},
                             {.event = "Skill3TuLuc", .kind = K::Charge, .pool = "tuLucSkill3F2Pooler", .anchor = 3},
                             {.event = "Skill3Instance",
                              .kind = K::Aim,
                              .pool = "skill3F2Pooler",
                              .spot = Spot::Caster,
                              .offset = {0.5f, 1.5f}},
                             {.event = "Skill3",
                              .kind = K::Hit,
                              .base = D::Skill3,
                              .share = 1,
                              .push = "always",
                              .effect = "effectSkill3F2Pooler"}});
}

// Skill 2's damage hangs on the event Skill2 here, not on DamToTarget as in the other two forms.
// It lands whole but pushes by "stt", where skill 3 uses "always".
TEST(IronManTable, ThirdForm) {
    // Skill3Instance is a Visual row, not an Aim one: it starts at the caster, gives no offset and
    // sets setsPos. Its damage still comes from the separate Skill3 hit.
    skilltest::expectDesign("IronManForm3Event",
                            {kSkill1,
                             {.event = "Skill2TuLuc", .kind = K::Charge, .pool = "tuLucSkill2F3Pooler"},
                             {.event = "Skill2Instance",
                              .kind = K::Aim,
                              .pool = "skill2F3Pooler",
                              .spot = Spot::Caster,
                              .offset = {-1, 3.5f}},
                             {.event = "Skill2",
                              .kind = K::Hit,
                              .base = D::Skill2,
                              .share = 1,
                              .push = "stt",
                              .effect = "effectSkill2F3Pooler"},
                             {.event = "Skill3TuLuc", .kind = K::Charge, .pool = "tuLucSkill3F3Pooler", .anchor = 3},
                             {.event = "Skill3Instance",
                              .kind = K::Visual,
                              .pool = "skill3F3Pooler",
                              .spot = Spot::Caster,
                              .setsPos = true},
                             {.event = "Skill3",
                              .kind = K::Hit,
                              .base = D::Skill3,
                              .share = 1,
                              .push = "always",
                              .effect = "effectSkill3F3Pooler"}});
}

}  // namespace
