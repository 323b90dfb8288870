/*
 * Maps the collider's effectSpecies to the pool its impact effect is taken from, leaving placement
 * to the base class helpers.
 */
#include "fight/physics/BlackPantherPhysic.h"

#include "fight/poolers/BlackPantherPooler.h"

namespace Base::Physics {

void BlackPantherPhysic::InstanceEffect() {
    switch (effectSpecies) {
        case EffectSpecies::Skill1:
            ShowSharedHitEffect();
            return;
        case EffectSpecies::Skill2Form1:
            // Without a pool owner no effect appears; the return still keeps the last effect from
            // being shown instead.
            if (auto* owner = Base::Pooler::BlackPantherPooler::Instance()) ShowEffect(owner->effectSkill2F1Pooler);
            return;
        case EffectSpecies::Skill2Form2:
            if (auto* owner = Base::Pooler::BlackPantherPooler::Instance()) ShowEffect(owner->effectSkill2F2Pooler);
            return;
    }
    ShowLastEffect();
}

}  // namespace Base::Physics
