#pragma once
// Damage collider whose impact effect the template chooses by effectSpecies: the shared hit spark or
// one of the effects of ThanosPooler. A value outside the list shows the last effect again at the
// new point.
#include <cstdint>

#include "fight/physics/BasePhysicCollider.h"

namespace Base::Physics {

class ThanosPhysic : public BasePhysicCollider {
public:
    enum class EffectSpecies : int32_t { Skill1 = 0, Skill3Form2 = 1 };

    ThanosPhysic() = default;
    explicit ThanosPhysic(EffectSpecies species) : effectSpecies(species) {}

    EffectSpecies effectSpecies = EffectSpecies::Skill1;

    void InstanceEffect() override;
};

}  // namespace Base::Physics
