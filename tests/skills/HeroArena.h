#pragma once
// A built hero script from the catalogue on its form, in the skill fixture's arena, with the
// pools of its rows at hand.
#include <string_view>

#include "platform/core/Transform.h"
#include "skills/SkillScriptCatalogue.h"
#include "tests/skills/SkillFixture.h"

namespace skilltest {

class HeroArena : public SkillFixture {
protected:
    // The script on a form of the side, placed and turned, in SKILL.
    Base::SkillScript& hero(std::string_view script, CharacterState id, ClanSkill side, plat::Vector2 at,
                            float facing) {
        const Base::SkillScriptCatalogue::Entry* entry = Base::SkillScriptCatalogue::find(script);
        EXPECT_NE(entry, nullptr) << script;
        const bool awakened = entry->base == "BaseAwakenSkill";
        Base::SkillScript& s = form<Base::SkillScript>(
            id, side, at, facing, [entry](plat::GameObject& f) -> Base::SkillScript& { return entry->add(f); },
            awakened);
        fight().side(side).state = PlayerState::SKILL;
        return s;
    }
    // The object pool of the row answering an event, for the script's side.
    static PoolerRef objects(const Base::SkillScript& s, std::string_view event) {
        const Base::SkillHandler* row = s.handlerFor(event);
        return row ? s.poolsOf(*row).object : PoolerRef();
    }
    static plat::Vector2 at(const plat::GameObject* o) {
        const plat::Vector3 p = o->transform().position();
        return {p.x, p.y};
    }
    static plat::Vector2 point(const plat::Transform* t) {
        const plat::Vector3 p = t->position();
        return {p.x, p.y};
    }
    static void expectNear(plat::Vector2 actual, plat::Vector2 expected, const char* what) {
        EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
        EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    }
};

}  // namespace skilltest
