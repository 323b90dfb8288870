/*
 * Picks the impact effect by effectSpecies: the shared spark, or the owner's pool for skill-2 form
 * 1 or form 3.
 */
#include "fight/physics/DeadPoolPhysic.h"

#include "fight/poolers/DeadPoolPooler.h"

namespace Base::Physics {

void DeadPoolPhysic::InstanceEffect() {
    switch (effectSpecies) {
        case EffectSpecies::Skill1:
            ShowSharedHitEffect();
            return;
        case EffectSpecies::Skill2Form1:
            if (auto* owner = Base::Pooler::DeadPoolPooler::Instance()) ShowEffect(owner->effectSkill2F1Pooler);
            return;
        case EffectSpecies::Skill2Form3:
            if (auto* owner = Base::Pooler::DeadPoolPooler::Instance()) ShowEffect(owner->effectSkill2F3Pooler);
            return;
    }
    // Reached only by a value without a case, as each case returns even when the owner is absent.
    ShowLastEffect();
}

}  // namespace Base::Physics
