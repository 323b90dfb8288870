// CaptainMarvel's three forms against their skill sheets (written by hand, apart from data/skills.json).
#include "tests/skills/DesignTable.h"

namespace {

using namespace Base;
using K = HandlerKind;
using D = DamageBase;
using skilltest::DesignRow;

// Each test writes down a form's expected rows and passes them to skilltest::expectDesign with the
// name of the event table to compare. The three forms use the same skill-1 row, so a change to
// this constant changes the expectation of all three tests.
const DesignRow kSkill1 = skilltest::skill1Row("skill1F1PlayerPooler", "skill1F1EnemyPooler");

// Both damaging skills land in one hit with a share of 1. The Aim and Visual rows only place
// objects at an offset from the caster and name no base or share, so they must not count towards
// the budget.
TEST(CaptainMarvelTable, FirstForm) {
    skilltest::expectDesign("CaptainMarvelForm1Event",
                            {kSkill1,
                             {.event = "Skill2TuLuc", .kind = K::Charge, .pool = "tuLucSkill2F1Pooler"},
                             {.event = "Skill2Instance",
                              .kind = K::Aim,
                              .pool = "skill2F1Pooler",
                              .spot = Spot::Caster,
                              .offset = {1.75f, 1.5f}},
                             {.event = "Skill2",
                              .kind = K::Hit,
                              .base = D::Skill2,
                              .share = 1,
                              .push = "always",
                              .effect = "effectSkill2F1Pooler"},
                             {.event = "Skill3TuLuc", .kind = K::Charge, .pool = "tuLucSkill3F1Pooler", .anchor = 3},
                             {.event = "Skill3Instance",
                              .kind = K::Visual,
                              .pool = "skill3F1Pooler",
                              .spot = Spot::Caster,
                              .offset = {0, 1.5f},
                              .setsPos = true,
                              .keepsOwnScale = true},
                             {.event = "Skill3",
                              .kind = K::Hit,
                              .base = D::Skill3,
                              .share = 1,
                              .push = "always",
                              .effect = "shared:effectHitPooler"}});
}

// The skill-2 bullet carries the full share. Skill 3 has one row for all its ticks, so five events
// of 0.2 make up the budget. With push set to "stt", the integer on the clip's event decides
// whether a tick knocks back, which lets a single row serve both the plain ticks and the last one.
TEST(CaptainMarvelTable, SecondForm) {
    skilltest::expectDesign("CaptainMarvelForm2Event",
                            {kSkill1,
                             {.event = "Skill2TuLuc", .kind = K::Charge, .pool = "tuLucSkill2F2Pooler"},
                             {.event = "Skill2",
                              .kind = K::Bullet,
                              .pool = "skill2F2PlayerPooler",
                              .enemyPool = "skill2F2EnemyPooler",
                              .base = D::Skill2,
                              .share = 1,
                              .push = "collider",
                              .spot = Spot::Caster,
                              .offset = {1, 1.75f},
                              .setsPos = true,
                              .notice = AiNotice::Other},
                             {.event = "Skill3TuLuc", .kind = K::Charge, .pool = "tuLucSkill3F2Pooler", .anchor = 3},
                             {.event = "DamToTarget3",
                              .kind = K::Hit,
                              .base = D::Skill3,
                              .share = 0.2f,
                              .push = "stt",
                              .effect = "shared:effectHitPooler"}});
}

// Each skill is spread over repeats of one event: four ticks of 0.25 for skill 2 and eleven of
// 1/11 for skill 3. The share is written as a float division because 1 / 11 in integers is 0, and
// a rounded 0.09 would add up to 0.99, outside the 1e-4 that the content check allows. These rows
// also name a second effect pool in effectZero.
TEST(CaptainMarvelTable, ThirdForm) {
    skilltest::expectDesign("CaptainMarvelForm3Event",
                            {kSkill1,
                             {.event = "Skill2TuLuc", .kind = K::Charge, .pool = "tuLucSkill2F3Pooler"},
                             {.event = "DamToTarget",
                              .kind = K::Hit,
                              .base = D::Skill2,
                              .share = 0.25f,
                              .push = "stt",
                              .effect = "effectSkill2F3Pooler",
                              .effectZero = "shared:effectHitPooler"},
                             {.event = "Skill3TuLuc", .kind = K::Charge, .pool = "tuLucSkill3F3Pooler", .anchor = 3},
                             {.event = "DamToTarget3",
                              .kind = K::Hit,
                              .base = D::Skill3,
                              .share = 1.f / 11,
                              .push = "stt",
                              .effect = "effectSkill3F3Pooler",
                              .effectZero = "shared:effectHitPooler"}});
}

}  // namespace
