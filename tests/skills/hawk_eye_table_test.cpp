// HawkEye's three forms against their skill sheets (written by hand, apart from data/skills.json).
#include "tests/skills/DesignTable.h"

namespace {

using namespace Base;
using K = HandlerKind;
using D = DamageBase;

// Skill 2 and skill 3 fire from the same pair of pools here, skillF1PlayerPooler and
// skillF1EnemyPooler, so the rows differ only in what a hit is worth and how it pushes. Skill 2
// carries its whole damage in one bullet, while each skill 3 bullet carries a tenth: ten of them
// add up to one full skill.
TEST(HawkEyeTable, FirstForm) {
    // Designated initializers must follow the order in which the row type declares its fields, or
    // the list doesn't compile. A field that isn't named keeps its default, so the charge rows
    // give just an event, a kind and a pool, with an anchor where skill 3 needs one.
    skilltest::expectDesign("HawkEyeForm1Event",
                            {skilltest::skill1Row("skill1F1PlayerPooler", "skill1F1EnemyPooler"),
                             {.event = "Skill2TuLuc", .kind = K::Charge, .pool = "tuLucSkill2F1Pooler"},
                             {.event = "Skill2",
                              .kind = K::Bullet,
                              .pool = "skillF1PlayerPooler",
                              .enemyPool = "skillF1EnemyPooler",
                              .base = D::Skill2,
                              .share = 1,
                              .push = "collider",
                              .notice = AiNotice::Other},
                             {.event = "Skill3TuLuc", .kind = K::Charge, .pool = "tuLucSkill3F1Pooler", .anchor = 3},
                             {.event = "Skill3",
                              .kind = K::Bullet,
                              .pool = "skillF1PlayerPooler",
                              .enemyPool = "skillF1EnemyPooler",
                              .base = D::Skill3,
                              .share = 0.1f,
                              .push = "stt",
                              .notice = AiNotice::Other}});
}

// Skill 3 is split over two events in this form: Skill3Instance drops the object for 0.4 seconds
// and names no damage, then Skill3 is the hit that carries the full share and pushes. Skill 1
// still uses the first form's pools, so a change to those touches both forms.
TEST(HawkEyeTable, SecondForm) {
    // The fan's share is for one ball: three balls at 1/3 make one full skill 2. The 1.f matters,
    // because 1 / 3 in integers would be 0.
    skilltest::expectDesign("HawkEyeForm2Event",
                            {skilltest::skill1Row("skill1F1PlayerPooler", "skill1F1EnemyPooler"),
                             {.event = "Skill2TuLuc", .kind = K::Charge, .pool = "tuLucSkill2F2Pooler"},
                             {.event = "Skill2",
                              .kind = K::Spread,
                              .pool = "skill2F2PlayerPooler",
                              .enemyPool = "skill2F2EnemyPooler",
                              .base = D::Skill2,
                              .share = 1.f / 3,
                              .push = "collider"},
                             {.event = "Skill3Instance", .kind = K::Drop, .pool = "skill3F2Pooler", .duration = 0.4f},
                             {.event = "Skill3",
                              .kind = K::Hit,
                              .base = D::Skill3,
                              .share = 1,
                              .push = "always",
                              .effect = "effectSkill3F2Pooler"}});
}

// Two events deal skill 3 damage here, the throw and DamToTarget3, each worth a tenth. Their push
// differs: the throw's row names none, while DamToTarget3 has "stt". They also use different
// effect pools, so the rows can't be merged.
TEST(HawkEyeTable, ThirdForm) {
    skilltest::expectDesign("HawkEyeForm3Event",
                            {skilltest::skill1Row("skill1F3PlayerPooler", "skill1F3EnemyPooler"),
                             {.event = "Skill2TuLuc", .kind = K::Charge, .pool = "tuLucSkill2F3Pooler"},
                             {.event = "Skill2",
                              .kind = K::Bullet,
                              .pool = "skill2F3PlayerPooler",
                              .enemyPool = "skill2F3EnemyPooler",
                              .base = D::Skill2,
                              .share = 1,
                              .push = "collider",
                              .notice = AiNotice::Other},
                             {.event = "Skill3TuLuc", .kind = K::Charge, .pool = "tuLucSkill3F3Pooler", .anchor = 3},
                             {.event = "Skill3",
                              .kind = K::Throw,
                              .pool = "skill3F3Pooler",
                              .base = D::Skill3,
                              .share = 0.1f,
                              .effect = "shared:effectHitPooler"},
                             {.event = "DamToTarget3",
                              .kind = K::Hit,
                              .base = D::Skill3,
                              .share = 0.1f,
                              .push = "stt",
                              .effect = "effectSkill3F3Pooler"}});
}

}  // namespace
