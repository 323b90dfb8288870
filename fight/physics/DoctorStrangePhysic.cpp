/*
 * Picks the impact effect by effectSpecies: the shared spark, or the owner's pool for skill 2 form
 * 2 or skill 3 form 3.
 */
#include "fight/physics/DoctorStrangePhysic.h"

#include "fight/poolers/DoctorStrangePooler.h"

namespace Base::Physics {

void DoctorStrangePhysic::InstanceEffect() {
    switch (effectSpecies) {
        case EffectSpecies::Skill1:
            ShowSharedHitEffect();
            return;
        case EffectSpecies::Skill2Form2:
            if (auto* owner = Base::Pooler::DoctorStrangePooler::Instance()) ShowEffect(owner->effectSkill2F2Pooler);
            return;
        // A new form needs a case here, an enumerator, and a stem prefix in EffectAttacher's
        // addCollider.
        case EffectSpecies::Skill3Form3:
            if (auto* owner = Base::Pooler::DoctorStrangePooler::Instance()) ShowEffect(owner->effectSkill3F3Pooler);
            return;
    }
    ShowLastEffect();
}

}  // namespace Base::Physics
