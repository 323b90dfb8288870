#pragma once
// The first-form base: registers the form with its side's controller on every activation
// (damage values from the hero or story record, the one-fight attack boost, the team-fight
// factor), answers the shared clip events and callbacks, and awakens by swapping to its
// awakened form's object (TuLuc_LevelUp, LevelUp). The fourteen first-form scripts derive
// from it (ThorForm1Event ...).
#include "core/TranformState.h"
#include "platform/core/Ref.h"
#include "skills/SkillScript.h"

namespace Base::Characters {

class BaseForm1Skill : public SkillScript {
public:
    TranformState tranformState = TranformState::TranformAwaken;
    // The awakened form's root, a sibling under the same parent (child 1 of the parent).
    plat::Ref<plat::Transform> awakeObject;
    // Radius of the awakening knock-back circle.
    float radiusTransform = 5.f;

    // The awakening.
    void TuLuc_LevelUp();
    void LevelUp();

    void LoadReference() override;

protected:
    BaseForm1Skill(std::span<const SkillHandler> handlers, PoolFinder lookup) : SkillScript(handlers, lookup, false) {}

    void onEnable() override;
    void onStart() override { HideArrowOnEnemySide(); }
    void RegisterBaseEvents() override;
};

}  // namespace Base::Characters
