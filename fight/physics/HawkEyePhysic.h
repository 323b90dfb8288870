#pragma once
// Damage collider whose impact effect the template chooses by effectSpecies: the shared hit spark or
// one of the effects of HawkEyePooler. A value outside the list shows the last effect again at the
// new point.
#include <cstdint>

#include "fight/physics/BasePhysicCollider.h"

namespace Base::Physics {

class HawkEyePhysic : public BasePhysicCollider {
public:
    enum class EffectSpecies : int32_t { Skill1 = 0, Form1 = 1, Skill2Form2 = 2, Skill2Form3 = 3 };

    HawkEyePhysic() = default;
    explicit HawkEyePhysic(EffectSpecies species) : effectSpecies(species) {}

    EffectSpecies effectSpecies = EffectSpecies::Skill1;

    void InstanceEffect() override;
};

}  // namespace Base::Physics
