// SpiderMan's three forms against their skill sheets (written by hand, apart from data/skills.json).
#include "tests/skills/DesignTable.h"

namespace {

using namespace Base;
using K = HandlerKind;
using D = DamageBase;
using skilltest::DesignRow;

// All three forms use this row, as the skill 1 pools carry no form in their names.
const DesignRow kSkill1 = skilltest::skill1Row("skill1PlayerPooler", "skill1EnemyPooler");

TEST(SpiderManTable, FirstForm) {
    // The shares show how often the events must fire. Skill 2 is one throw of 0.5 and a closing
    // blow of 0.5. Skill 3 needs four blows of 1/8 before its closing 0.5: 4 x 0.125 + 0.5 = 1.
    // Just the closing blows push.
    skilltest::expectDesign("SpiderManForm1Event",
                            {kSkill1,
                             {.event = "Skill2",
                              .kind = K::Throw,
                              .pool = "skill2F1Pooler",
                              .base = D::Skill2,
                              .share = 0.5f,
                              .effect = "effectSkill2F1Pooler"},
                             {.event = "DamToTarget",
                              .kind = K::Hit,
                              .base = D::Skill2,
                              .share = 0.5f,
                              .push = "always",
                              .effect = "effectSkill2FinalF1Pooler"},
                             {.event = "Skill3TuLuc", .kind = K::Charge, .pool = "tuLucSkill3F1Pooler", .anchor = 3},
                             {.event = "DamToTarget3",
                              .kind = K::Hit,
                              .base = D::Skill3,
                              .share = 1.f / 8,
                              .effect = "effectSkill3F1Pooler"},
                             {.event = "Skill3",
                              .kind = K::Hit,
                              .base = D::Skill3,
                              .share = 0.5f,
                              .push = "always",
                              .effect = "effectSkill3FinalF1Pooler"}});
}

// Forms 2 and 3 differ in their pools, in the repeated skill-3 blows' effect and in the
// closing blow of skill 3 (a half, a tenth).
std::vector<DesignRow> awakened(int form, const char* repeatedEffect3, float closing3) {
    // The rows take c_str() pointers, so the strings are static to outlive this call. Each form
    // has its own set, which lets the rows of both forms exist together; a second call for the
    // same form rewrites its strings. The form must be 2 or 3, as it picks the set by form - 2.
    static std::string names[2][7];
    std::string* n = names[form - 2];
    // For form 2 this is "F2Pooler", which makes the first name "tuLucSkill2F2Pooler".
    const std::string f = "F" + std::to_string(form) + "Pooler";
    n[0] = "tuLucSkill2" + f, n[1] = "skill2" + f, n[2] = "effectSkill2" + f, n[3] = "effectSkill2Final" + f;
    n[4] = "tuLucSkill3" + f, n[5] = "effectSkill3Final" + f;
    // Skill 2 takes six throws and the closing blow: 6 x 1/12 + 0.5 = 1. For skill 3 the number of
    // repeated blows follows from the closing share: five of 0.1 before a half, nine before a
    // tenth.
    return {kSkill1,
            {.event = "Skill2TuLuc", .kind = K::Charge, .pool = n[0].c_str()},
            {.event = "Skill2",
             .kind = K::Throw,
             .pool = n[1].c_str(),
             .base = D::Skill2,
             .share = 1.f / 12,
             .effect = n[2].c_str()},
            {.event = "DamToTarget",
             .kind = K::Hit,
             .base = D::Skill2,
             .share = 0.5f,
             .push = "always",
             .effect = n[3].c_str()},
            {.event = "Skill3TuLuc", .kind = K::Charge, .pool = n[4].c_str(), .anchor = 3},
            {.event = "DamToTarget3", .kind = K::Hit, .base = D::Skill3, .share = 0.1f, .effect = repeatedEffect3},
            {.event = "Skill3",
             .kind = K::Hit,
             .base = D::Skill3,
             .share = closing3,
             .push = "always",
             .effect = n[5].c_str()}};
}

TEST(SpiderManTable, AwakenedForms) {
    // Form 2 takes the repeated blows' effect from a shared pool, while form 3 has a pool of its
    // own, so the caller passes the full name.
    skilltest::expectDesign("SpiderManForm2Event", awakened(2, "shared:effectHitPooler", 0.5f));
    skilltest::expectDesign("SpiderManForm3Event", awakened(3, "effectSkill3F3Pooler", 0.1f));
}

}  // namespace
