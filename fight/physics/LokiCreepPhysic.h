#pragma once
// Damage collider whose impact effect the template chooses by effectSpecies:
// one of the effects of LokiCreepPooler. A value outside the list shows the last effect again at the
// new point.
#include <cstdint>

#include "fight/physics/BasePhysicCollider.h"

namespace Base::Physics_Creep {

class LokiCreepPhysic : public Base::Physics::BasePhysicCollider {
public:
    enum class EffectSpecies : int32_t { Skill2Creep = 0, Skill2Elite = 1, Skill3Elite = 2 };

    LokiCreepPhysic() = default;
    explicit LokiCreepPhysic(EffectSpecies species) : effectSpecies(species) {}

    EffectSpecies effectSpecies = EffectSpecies::Skill2Creep;

    void InstanceEffect() override;
};

}  // namespace Base::Physics_Creep
