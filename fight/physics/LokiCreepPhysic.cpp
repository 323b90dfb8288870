/*
 * Turns effectSpecies into one of three effect pools of LokiCreepPooler and shows that effect on
 * impact.
 */
#include "fight/physics/LokiCreepPhysic.h"

#include "fight/poolers/LokiCreepPooler.h"

namespace Base::Physics_Creep {

void LokiCreepPhysic::InstanceEffect() {
    // Each case returns even when the owner is null, so a missing owner means no effect rather
    // than the last one. Value 1 takes effectSkill2ElitePooler; value 3 matches no case and falls
    // to ShowLastEffect.
    switch (effectSpecies) {
        case EffectSpecies::Skill2Creep:
            if (auto* owner = Base::Pooler_Creep::LokiCreepPooler::Instance())
                ShowEffect(owner->effectSkill2CreepPooler);
            return;
        case EffectSpecies::Skill2Elite:
            if (auto* owner = Base::Pooler_Creep::LokiCreepPooler::Instance())
                ShowEffect(owner->effectSkill2ElitePooler);
            return;
        case EffectSpecies::Skill3Elite:
            if (auto* owner = Base::Pooler_Creep::LokiCreepPooler::Instance())
                ShowEffect(owner->effectSkill3ElitePooler);
            return;
    }
    ShowLastEffect();
}

}  // namespace Base::Physics_Creep
