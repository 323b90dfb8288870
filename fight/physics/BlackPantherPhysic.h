#pragma once
// Damage collider whose impact effect the template chooses by effectSpecies: the shared hit spark or
// one of the effects of BlackPantherPooler. A value outside the list shows the last effect again at the
// new point.
#include <cstdint>

#include "fight/physics/BasePhysicCollider.h"

namespace Base::Physics {

class BlackPantherPhysic : public BasePhysicCollider {
public:
    enum class EffectSpecies : int32_t { Skill1 = 0, Skill2Form1 = 1, Skill2Form2 = 2 };

    BlackPantherPhysic() = default;
    explicit BlackPantherPhysic(EffectSpecies species) : effectSpecies(species) {}

    EffectSpecies effectSpecies = EffectSpecies::Skill1;

    void InstanceEffect() override;
};

}  // namespace Base::Physics
