// Loki's three forms against their skill sheets (written by hand, apart from data/skills.json).
#include "tests/skills/DesignTable.h"

namespace {

using namespace Base;
using K = HandlerKind;
using D = DamageBase;
using skilltest::DesignRow;

// Forms 1 and 2 share this row; form 3 builds its own from the F3 pools.
const DesignRow kSkill1F1 = skilltest::skill1Row("skill1F1PlayerPooler", "skill1F1EnemyPooler");
// The visual of skill 2 in forms 1 and 2, placed 1.25 above the caster. It has no damage base and
// no share, so the damage of skill 2 comes from the separate Skill2 row. Form 3 has no such row.
const DesignRow kVisualAbove{.event = "Skill2Instance",
                             .kind = K::Visual,
                             .pool = "skill2F1Pooler",
                             .spot = Spot::Caster,
                             .offset = {0, 1.25f},
                             .setsPos = true,
                             .keepsOwnScale = true};

TEST(LokiTable, FirstForm) {
    // Both damaging skills land in one blow here: a share of 1 spends the whole budget at a single
    // event, and that blow is also the last one, so it can push always. The order of the rows
    // counts as well, because the check after the table picks a handler by its position.
    skilltest::expectDesign("LokiForm1Event",
                            {kSkill1F1,
                             {.event = "Skill2TuLuc", .kind = K::Charge, .pool = "tuLucSkill2F1Pooler"},
                             kVisualAbove,
                             {.event = "Skill2",
                              .kind = K::Hit,
                              .base = D::Skill2,
                              .share = 1,
                              .push = "always",
                              .effect = "effectSkill2F1Pooler"},
                             {.event = "Skill3TuLuc", .kind = K::Charge, .pool = "tuLucSkill3F1Pooler", .anchor = 3},
                             {.event = "Skill3Instance",
                              .kind = K::Aim,
                              .pool = "skill3F1Pooler",
                              .spot = Spot::Caster,
                              .offset = {0.75f, 1.75f},
                              .aim = Aiming::OpponentPlus},
                             {.event = "Skill3",
                              .kind = K::Hit,
                              .base = D::Skill3,
                              .share = 1,
                              .push = "always",
                              .effect = "effectSkill3F1Pooler"}});
    // Counted from zero, index 5 is Skill3Instance: skill 1, Skill2TuLuc, Skill2Instance, Skill2
    // and Skill3TuLuc come before it. A row added or moved ahead of it must change this index too.
    const SkillHandler& aim = SkillScriptCatalogue::find("LokiForm1Event")->handlers()[5];
    // The table row names the kind of aim but not its height, so the height is checked here. It
    // equals the 1.75 of the row's own offset: with both fighters at height 0 the copy starts at
    // 1.75 and aims at 1.75, which keeps its path level.
    EXPECT_FLOAT_EQ(aim.aimDy, 1.75f) << "toward the opponent's position + (0, 1.75)";
}

TEST(LokiTable, SecondForm) {
    // Skill 1 and skill 2 match the first form, down to the F1 pools. Skill 3 changes from an
    // aimed copy to a visual at the caster with no offset, and its charge, visual and effect come
    // from the F2 pools.
    skilltest::expectDesign("LokiForm2Event",
                            {kSkill1F1,
                             {.event = "Skill2TuLuc", .kind = K::Charge, .pool = "tuLucSkill2F1Pooler"},
                             kVisualAbove,
                             {.event = "Skill2",
                              .kind = K::Hit,
                              .base = D::Skill2,
                              .share = 1,
                              .push = "always",
                              .effect = "effectSkill2F1Pooler"},
                             {.event = "Skill3TuLuc", .kind = K::Charge, .pool = "tuLucSkill3F2Pooler", .anchor = 3},
                             {.event = "Skill3Instance",
                              .kind = K::Visual,
                              .pool = "skill3F2Pooler",
                              .spot = Spot::Caster,
                              .keepsOwnScale = true},
                             {.event = "Skill3",
                              .kind = K::Hit,
                              .base = D::Skill3,
                              .share = 1,
                              .push = "always",
                              .effect = "effectSkill3F2Pooler"}});
}

TEST(LokiTable, ThirdForm) {
    // The damaging events have a share of 0.25, so each must fire four times in its clip to spend
    // the budget: 4 x 0.25 = 1. With several hits per skill a push of "always" would knock back at
    // every one, so these rows use "stt" instead.
    skilltest::expectDesign("LokiForm3Event",
                            {skilltest::skill1Row("skill1F3PlayerPooler", "skill1F3EnemyPooler"),
                             {.event = "Skill2TuLuc", .kind = K::Charge, .pool = "tuLucSkill2F3Pooler"},
                             {.event = "DamToTarget",
                              .kind = K::Hit,
                              .base = D::Skill2,
                              .share = 0.25f,
                              .push = "stt",
                              .effect = "effectSkill2F3Pooler"},
                             {.event = "Skill3TuLuc", .kind = K::Charge, .pool = "tuLucSkill3F3Pooler", .anchor = 3},
                             {.event = "Skill3Instance",
                              .kind = K::Visual,
                              .pool = "skill3F3Pooler",
                              .spot = Spot::Caster,
                              .keepsOwnScale = true},
                             {.event = "Skill3",
                              .kind = K::Hit,
                              .base = D::Skill3,
                              .share = 0.25f,
                              .push = "stt",
                              .effect = "effectSkill3F3Pooler"}});
}

}  // namespace
