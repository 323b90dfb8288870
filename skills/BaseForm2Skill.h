#pragma once
// A first-form base that awakens in place: one object, one script, two ids. The awakening
// (LevelUp) switches the id in use to the awakened form's, lights the aura and registers the
// new stats again (ResetActive) on the same object. No script derives from it; a combatant
// template may carry it as it is.
#include "core/CharacterState.h"
#include "core/TranformState.h"
#include "platform/core/Ref.h"
#include "skills/KeptCopy.h"
#include "skills/SkillScript.h"

namespace plat {
class ParticleSystem;
}

namespace Base::Characters {

class BaseForm2Skill : public SkillScript {
public:
    BaseForm2Skill() : SkillScript({}, nullptr, false) {}

    CharacterState awakenCharacterState = CharacterState::None;  // the awakened form's id
    CharacterState startCharacterState = CharacterState::None;   // the id in use
    TranformState tranformState = TranformState::TranformNewMode;
    plat::Ref<plat::ParticleSystem> lightning;  // the awakened aura (required)
    KeptCopy _awakening;                        // the awakening charge-up, apart from Effect
    float radiusTransform = 5.f;

    void TuLuc_LevelUp();
    void LevelUp();
    // Recomputes the damage values from the hero table and registers the stats again.
    void ResetActive();

    void LoadReference() override;

protected:
    void onEnable() override;
    void onStart() override { HideArrowOnEnemySide(); }
    void RegisterBaseEvents() override;
    void HideAura() override;

private:
    void ShowAura();
};

}  // namespace Base::Characters
