#pragma once
// Damage collider whose impact effect the template chooses by effectSpecies:
// one of the effects of DeadPoolCreepPooler. A value outside the list shows the last effect again at the
// new point.
#include <cstdint>

#include "fight/physics/BasePhysicCollider.h"

namespace Base::Physics_Creep {

class DeadPoolCreepPhysic : public Base::Physics::BasePhysicCollider {
public:
    enum class EffectSpecies : int32_t { Skill2Creep = 0, Skill2Elite = 1 };

    DeadPoolCreepPhysic() = default;
    explicit DeadPoolCreepPhysic(EffectSpecies species) : effectSpecies(species) {}

    EffectSpecies effectSpecies = EffectSpecies::Skill2Creep;

    void InstanceEffect() override;
};

}  // namespace Base::Physics_Creep
