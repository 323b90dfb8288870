#pragma once
// The shape of every hero and story-opponent script: a named class (Self) on one of the skill
// bases whose behaviour is its handler rows, read from data/skills.json under the class's
// name, with its pool owner. It loads the owner when first created and sets the charge anchors
// from the children its base lays out (6 and 7; 7 and 8 for an awakened form, whose aura is
// one child more).
//
//     class ThorForm1Event : public TableScript<ThorForm1Event, BaseForm1Skill, Pooler::ThorPooler> {...};
#include <span>
#include <type_traits>

#include "skills/BaseAwakenSkill.h"
#include "skills/ClassName.h"
#include "skills/PoolLookup.h"
#include "skills/SkillRows.h"

namespace Base {

template <class Self, class SkillBase, class Owner>
class TableScript : public SkillBase {
public:
    using SkillBaseClass = SkillBase;
    using PoolOwner = Owner;

    static constexpr int kFirstAnchor = std::is_base_of_v<Characters::BaseAwakenSkill, SkillBase> ? 7 : 6;

    // The clip events the script answers besides its base's, one row each.
    static std::span<const SkillHandler> Handlers() { return SkillRows::of(ClassName::of<Self>()); }

    void InstanceAwake() override { PoolLookup::load<Owner>(); }
    void ChildLoadReference() override { this->SetAnchors(kFirstAnchor); }

protected:
    TableScript() : SkillBase(Handlers(), &PoolLookup::of<Owner>) {}
};

}  // namespace Base
