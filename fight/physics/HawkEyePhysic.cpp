/*
 * Picks the impact effect of a hit from effectSpecies: the shared spark, or a pool of
 * HawkEyePooler.
 */
#include "fight/physics/HawkEyePhysic.h"

#include "fight/poolers/HawkEyePooler.h"

namespace Base::Physics {

void HawkEyePhysic::InstanceEffect() {
    switch (effectSpecies) {
        case EffectSpecies::Skill1:
            ShowSharedHitEffect();
            return;
        case EffectSpecies::Form1:
            if (auto* owner = Base::Pooler::HawkEyePooler::Instance()) ShowEffect(owner->effectF1Pooler);
            return;
        // With no pool owner the case shows nothing and still returns, so ShowLastEffect is
        // reached only by a value outside the enum's list, such as 4.
        case EffectSpecies::Skill2Form2:
            if (auto* owner = Base::Pooler::HawkEyePooler::Instance()) ShowEffect(owner->effectSkill2F2Pooler);
            return;
        case EffectSpecies::Skill2Form3:
            if (auto* owner = Base::Pooler::HawkEyePooler::Instance()) ShowEffect(owner->effectSkill2F3Pooler);
            return;
    }
    ShowLastEffect();
}

}  // namespace Base::Physics
