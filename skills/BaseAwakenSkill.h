#pragma once
// The base of the awakened-form scripts (ThorForm2Event, ThorForm3Event ...). As the first-form
// base, without the awakening and the one-fight attack boost: it always registers as an
// awakened form (TranformNewMode) and shows its aura, lightning, on every activation.
#include "platform/core/Ref.h"
#include "skills/SkillScript.h"

namespace plat {
class ParticleSystem;
}

namespace Base::Characters {

class BaseAwakenSkill : public SkillScript {
public:
    // The awakened form's aura (required).
    plat::Ref<plat::ParticleSystem> lightning;

    void LoadReference() override;

protected:
    BaseAwakenSkill(std::span<const SkillHandler> handlers, PoolFinder lookup) : SkillScript(handlers, lookup, false) {}

    void onEnable() override;
    void onStart() override { HideArrowOnEnemySide(); }
    void RegisterBaseEvents() override;
    void HideAura() override;
};

}  // namespace Base::Characters
