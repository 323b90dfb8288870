/*
 * Picks the impact effect by effectSpecies: the shared spark for Skill1, the owner's form-2 pool
 * for Skill2Form2, and the last shown effect for other values.
 */
#include "fight/physics/CaptainMarvelPhysic.h"

#include "fight/poolers/CaptainMarvelPooler.h"

namespace Base::Physics {

void CaptainMarvelPhysic::InstanceEffect() {
    switch (effectSpecies) {
        case EffectSpecies::Skill1:
            ShowSharedHitEffect();
            return;
        case EffectSpecies::Skill2Form2:
            if (auto* owner = Base::Pooler::CaptainMarvelPooler::Instance()) ShowEffect(owner->effectSkill2F2Pooler);
            return;
    }
    ShowLastEffect();
}

}  // namespace Base::Physics
