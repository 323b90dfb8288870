/*
 * Picks the impact effect by effectSpecies: the shared spark for Skill1, the owner's form-1 pool
 * for Skill2Form1, and the last shown effect for other values.
 */
#include "fight/physics/CaptainAmericaPhysic.h"

#include "fight/poolers/CaptainAmericaPooler.h"

namespace Base::Physics {

void CaptainAmericaPhysic::InstanceEffect() {
    switch (effectSpecies) {
        case EffectSpecies::Skill1:
            ShowSharedHitEffect();
            return;
        case EffectSpecies::Skill2Form1:
            if (auto* owner = Base::Pooler::CaptainAmericaPooler::Instance()) ShowEffect(owner->effectSkill2F1Pooler);
            return;
    }
    ShowLastEffect();
}

}  // namespace Base::Physics
