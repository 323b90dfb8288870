/*
 * Lists the pools of the HawkEye creep family, skill 2 before skill 3, as constant rows joining
 * names to members.
 */
#include "fight/poolers/HawkEyeCreepPooler.h"

namespace Base::Pooler_Creep {

std::span<const PoolRow<HawkEyeCreepPooler>> HawkEyeCreepPooler::pools() {
    using P = HawkEyeCreepPooler;
    // Creep and elite variants have rows of their own with their own numbers: skill2Creep ends in
    // 2, while skill2Elite keeps PoolRow's default. The skill-3 effect and the skill itself both
    // have 10 as third value.
    static constexpr PoolRow<P> kRows[] = {
        {"tuLucSkill2Creep", "tuLucSkill2Creep", 1, &P::tuLucSkill2CreepPooler, &P::tuLucSkill2CreepPrefab},
        {"effectSkill2Creep", "effectSkill2Creep", 1, &P::effectSkill2CreepPooler, &P::effectSkill2CreepPrefab, 6},
        {"tuLucSkill2Elite", "tuLucSkill2Elite", 1, &P::tuLucSkill2ElitePooler, &P::tuLucSkill2ElitePrefab},
        {"effectSkill2Elite", "effectSkill2Elite", 1, &P::effectSkill2ElitePooler, &P::effectSkill2ElitePrefab},
        {"skill2Creep", "skill2Creep", 1, &P::skill2CreepPooler, &P::skill2CreepPrefab, 2},
        {"skill2Elite", "skill2Elite", 1, &P::skill2ElitePooler, &P::skill2ElitePrefab},
        {"tuLucSkill3Elite", "tuLucSkill3Elite", 1, &P::tuLucSkill3ElitePooler, &P::tuLucSkill3ElitePrefab},
        {"effectSkill3Elite", "effectSkill3Elite", 10, &P::effectSkill3ElitePooler, &P::effectSkill3ElitePrefab},
        {"skill3Elite", "skill3Elite", 10, &P::skill3ElitePooler, &P::skill3ElitePrefab},
    };
    return kRows;
}

}  // namespace Base::Pooler_Creep
