#pragma once
// Damage collider whose impact effect the template chooses by effectSpecies: the shared hit spark or
// one of the effects of DoctorStrangePooler. A value outside the list shows the last effect again at the
// new point.
#include <cstdint>

#include "fight/physics/BasePhysicCollider.h"

namespace Base::Physics {

class DoctorStrangePhysic : public BasePhysicCollider {
public:
    enum class EffectSpecies : int32_t { Skill1 = 0, Skill2Form2 = 1, Skill3Form3 = 2 };

    DoctorStrangePhysic() = default;
    explicit DoctorStrangePhysic(EffectSpecies species) : effectSpecies(species) {}

    EffectSpecies effectSpecies = EffectSpecies::Skill1;

    void InstanceEffect() override;
};

}  // namespace Base::Physics
