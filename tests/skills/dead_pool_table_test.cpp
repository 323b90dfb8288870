// DeadPool's three forms against their skill sheets (written by hand, apart from data/skills.json).
#include "tests/skills/DesignTable.h"

namespace {

using namespace Base;
using K = HandlerKind;
using D = DamageBase;
using skilltest::DesignRow;

// The Skill1 row is the same in all three forms, so it is built once, with the player's pool named
// first and the enemy's second. A form that gets its own Skill1 pools needs its own row instead of
// a change here, which would alter the expectation for the other two.
const DesignRow kSkill1 = skilltest::skill1Row("skill1PlayerPooler", "skill1EnemyPooler");

// Skill2 is split into six bullets' worth and Skill3 into fifteen hits' worth: with a Skill3
// damage of 150 each hit takes 10. DamToTarget3 and Skill3 carry the same share and differ in push
// and effect, so the event that is fired, not a number passed with it, decides whether the
// opponent is pushed.
TEST(DeadPoolTable, FirstForm) {
    // Script, event and pool names are strings, so the compiler does not notice a renamed one. The
    // prefix "shared:" marks a pool common to all fighters, here the hit spark kept by
    // ObjectPoolerManager; a name without it belongs to the hero.
    skilltest::expectDesign("DeadPoolForm1Event",
                            {kSkill1,
                             {.event = "Skill2TuLuc", .kind = K::Charge, .pool = "tuLucSkill2F1Pooler"},
                             {.event = "Skill2",
                              .kind = K::Bullet,
                              .pool = "skill2F1PlayerPooler",
                              .enemyPool = "skill2F1EnemyPooler",
                              .base = D::Skill2,
                              .share = 1.f / 6,
                              .push = "stt",
                              .notice = AiNotice::Other},
                             {.event = "Skill3TuLuc", .kind = K::Charge, .pool = "tuLucSkill3F1Pooler", .anchor = 3},
                             {.event = "DamToTarget3",
                              .kind = K::Hit,
                              .base = D::Skill3,
                              .share = 1.f / 15,
                              .effect = "shared:effectHitPooler"},
                             {.event = "Skill3",
                              .kind = K::Hit,
                              .base = D::Skill3,
                              .share = 1.f / 15,
                              .push = "always",
                              .effect = "effectSkill3F1Pooler"}});
}

// Here Skill2 is a sweep, not a bullet: one object travels 20 units in 1 second, and Extra::Hit
// adds a hit worth a quarter. It names a single pool, where the bullet rows of the other forms
// name one for each side. DamToTarget and DamToTargetPush are worth a quarter too, so four such
// hits in any mix make up one whole Skill2.
TEST(DeadPoolTable, SecondForm) {
    // Skill3 is cut into fourteenths in this form, against fifteenths in the first. The share
    // stands in both DamToTarget3 and Skill3, and changing just one of them would make the total
    // depend on which of the two events the animation fires.
    skilltest::expectDesign("DeadPoolForm2Event",
                            {kSkill1,
                             {.event = "Skill2TuLuc", .kind = K::Charge, .pool = "tuLucSkill2F2Pooler"},
                             {.event = "Skill2",
                              .kind = K::Sweep,
                              .pool = "skill2F2Pooler",
                              .base = D::Skill2,
                              .share = 0.25f,
                              .effect = "effectSkill2F2Pooler",
                              .distance = 20,
                              .duration = 1,
                              .extra = Base::Extra::Hit},
                             {.event = "DamToTarget",
                              .kind = K::Hit,
                              .base = D::Skill2,
                              .share = 0.25f,
                              .effect = "shared:effectHitPooler"},
                             {.event = "DamToTargetPush",
                              .kind = K::Hit,
                              .base = D::Skill2,
                              .share = 0.25f,
                              .push = "always",
                              .effect = "shared:effectHitPooler"},
                             {.event = "Skill3TuLuc", .kind = K::Charge, .pool = "tuLucSkill3F2Pooler", .anchor = 3},
                             {.event = "DamToTarget3",
                              .kind = K::Hit,
                              .base = D::Skill3,
                              .share = 1.f / 14,
                              .effect = "shared:effectHitPooler"},
                             {.event = "Skill3",
                              .kind = K::Hit,
                              .base = D::Skill3,
                              .share = 1.f / 14,
                              .push = "always",
                              .effect = "effectSkill3F2Pooler"}});
}

// Fewer and heavier blows than in the first form: a Skill2 bullet carries half, so two make a
// whole, and a Skill3 hit carries a sixth. With a Skill3 damage of 150 that is 25 a hit, where the
// first form's fifteenth gives 10.
TEST(DeadPoolTable, ThirdForm) {
    // Only the Skill2 row asks for an AiNotice in this list. Its push is given as "stt", so it
    // follows the number that comes with the event, while the rows marked "always" push whatever
    // that number is.
    skilltest::expectDesign("DeadPoolForm3Event",
                            {kSkill1,
                             {.event = "Skill2TuLuc", .kind = K::Charge, .pool = "tuLucSkill2F3Pooler"},
                             {.event = "Skill2",
                              .kind = K::Bullet,
                              .pool = "skill2F3PlayerPooler",
                              .enemyPool = "skill2F3EnemyPooler",
                              .base = D::Skill2,
                              .share = 0.5f,
                              .push = "stt",
                              .notice = AiNotice::Other},
                             {.event = "Skill3TuLuc", .kind = K::Charge, .pool = "tuLucSkill3F3Pooler", .anchor = 3},
                             {.event = "DamToTarget3",
                              .kind = K::Hit,
                              .base = D::Skill3,
                              .share = 1.f / 6,
                              .effect = "shared:effectHitPooler"},
                             {.event = "Skill3",
                              .kind = K::Hit,
                              .base = D::Skill3,
                              .share = 1.f / 6,
                              .push = "always",
                              .effect = "effectSkill3F3Pooler"}});
}

}  // namespace
