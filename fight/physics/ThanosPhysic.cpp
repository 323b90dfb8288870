/*
 * Chooses between the shared hit effect and one pool of ThanosPooler.
 */
#include "fight/physics/ThanosPhysic.h"

#include "fight/poolers/ThanosPooler.h"

namespace Base::Physics {

void ThanosPhysic::InstanceEffect() {
    switch (effectSpecies) {
        case EffectSpecies::Skill1:
            ShowSharedHitEffect();
            return;
        // Only this case needs the owner; if it is null, nothing is shown and the last effect is
        // not repeated.
        case EffectSpecies::Skill3Form2:
            if (auto* owner = Base::Pooler::ThanosPooler::Instance()) ShowEffect(owner->effectSkill3F2Pooler);
            return;
    }
    ShowLastEffect();
}

}  // namespace Base::Physics
