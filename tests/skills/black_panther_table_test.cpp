// BlackPanther's three forms against their skill sheets (written by hand, apart from data/skills.json).
#include "tests/skills/DesignTable.h"

namespace {

using namespace Base;
using K = HandlerKind;
using D = DamageBase;
using skilltest::DesignRow;

// Each test builds the expected rows of a form by hand and gives them, with the name of an event
// table, to skilltest::expectDesign, which does the comparing. The first two forms share this
// skill-1 row and the shotForm builder, while the third has skill-1 pools of its own and spells
// its rows out. A field that a row leaves out keeps DesignRow's default.
const DesignRow kSkill1 = skilltest::skill1Row("skill1F1PlayerPooler", "skill1F1EnemyPooler");

// Forms 1 and 2 differ only in their pools.
std::vector<DesignRow> shotForm(const char* charge2, const char* shot, const char* enemyShot, const char* charge3,
                                const char* effect3) {
    // Skill 2 spends its whole damage in one bullet. Skill 3 splits it: a clip with five
    // DamToTarget3 ticks and one Skill3 hit spends 5 x 0.1 + 0.5 = 1. The ticks name no push, so
    // the hit that always pushes has to come after them.
    return {
        kSkill1,
        {.event = "Skill2TuLuc", .kind = K::Charge, .pool = charge2},
        {.event = "Skill2",
         .kind = K::Bullet,
         .pool = shot,
         .enemyPool = enemyShot,
         .base = D::Skill2,
         .share = 1,
         .push = "collider",
         .notice = AiNotice::Other},
        {.event = "Skill3TuLuc", .kind = K::Charge, .pool = charge3, .anchor = 3},
        {.event = "DamToTarget3", .kind = K::Hit, .base = D::Skill3, .share = 0.1f, .effect = "shared:effectHitPooler"},
        {.event = "Skill3", .kind = K::Hit, .base = D::Skill3, .share = 0.5f, .push = "always", .effect = effect3}};
}

// The five pool names go in by position and are plain strings, so two swapped ones still compile
// and show up only as a mismatch in the comparison.
TEST(BlackPantherTable, FirstAndSecondForms) {
    skilltest::expectDesign("BlackPantherForm1Event",
                            shotForm("tuLucSkill2F1Pooler", "skill2F1PlayerPooler", "skill2F1EnemyPooler",
                                     "tuLucSkill3F1Pooler", "effectSkill3F1Pooler"));
    skilltest::expectDesign("BlackPantherForm2Event",
                            shotForm("tuLucSkill2F2Pooler", "skill2F2PlayerPooler", "skill2F2EnemyPooler",
                                     "tuLucSkill3F2Pooler", "effectSkill3F2Pooler"));
}

// Skill 2 is made of hits here instead of a bullet, which is why shotForm does not fit: one tick
// of 0.25 and one hit of 0.75 add up to 1. Skill 3 keeps the shares of 0.1 and 0.5.
TEST(BlackPantherTable, ThirdForm) {
    skilltest::expectDesign("BlackPantherForm3Event",
                            {skilltest::skill1Row("skill1F3PlayerPooler", "skill1F3EnemyPooler"),
                             {.event = "Skill2TuLuc", .kind = K::Charge, .pool = "tuLucSkill2F3Pooler"},
                             {.event = "DamToTarget1",
                              .kind = K::Hit,
                              .base = D::Skill2,
                              .share = 0.25f,
                              .effect = "shared:effectHitPooler"},
                             {.event = "Skill2",
                              .kind = K::Hit,
                              .base = D::Skill2,
                              .share = 0.75f,
                              .push = "always",
                              .effect = "effectSkill2F3Pooler"},
                             {.event = "Skill3TuLuc", .kind = K::Charge, .pool = "tuLucSkill3F3Pooler", .anchor = 3},
                             {.event = "DamToTarget3",
                              .kind = K::Hit,
                              .base = D::Skill3,
                              .share = 0.1f,
                              .effect = "shared:effectHitPooler"},
                             {.event = "Skill3",
                              .kind = K::Hit,
                              .base = D::Skill3,
                              .share = 0.5f,
                              .push = "always",
                              .effect = "shared:effectHitPooler"}});
}

}  // namespace
