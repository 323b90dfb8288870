#pragma once
// Damage collider of the Jotun elites: the impact effect is the skill-3 effect of the elite
// the template names (eliteSpecies). A value outside the list shows the last effect again at
// the new point.
#include "fight/physics/BasePhysicCollider.h"
#include "fight/physics/EliteSpecies.h"

namespace Base::Physics_Creep {

class JotunCreepPhysic : public Base::Physics::BasePhysicCollider {
public:
    JotunCreepPhysic() = default;
    explicit JotunCreepPhysic(Base::Creeps::EliteSpecies species) : eliteSpecies(species) {}

    Base::Creeps::EliteSpecies eliteSpecies = Base::Creeps::EliteSpecies::Elite1;

    void InstanceEffect() override;
};

}  // namespace Base::Physics_Creep
