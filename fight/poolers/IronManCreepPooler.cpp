/*
 * Gives the shared owner code the pool table of IronManCreepPooler, one row per pool, read when
 * templates are set and again when pools are made.
 */
#include "fight/poolers/IronManCreepPooler.h"

namespace Base::Pooler_Creep {

std::span<const PoolRow<IronManCreepPooler>> IronManCreepPooler::pools() {
    using P = IronManCreepPooler;
    // effectSkill2Creep starts with 3 copies and burst 12, so 9 spares are made; skill2Creep has 3
    // and burst 6, so 3 spares.
    static constexpr PoolRow<P> kRows[] = {
        {"tuLucSkill2Creep", "tuLucSkill2Creep", 1, &P::tuLucSkill2CreepPooler, &P::tuLucSkill2CreepPrefab},
        {"effectSkill2Creep", "effectSkill2Creep", 3, &P::effectSkill2CreepPooler, &P::effectSkill2CreepPrefab, 12},
        {"skill2Creep", "skill2Creep", 3, &P::skill2CreepPooler, &P::skill2CreepPrefab, 6},
        {"tuLucSkill3Elite", "tuLucSkill3Elite", 1, &P::tuLucSkill3ElitePooler, &P::tuLucSkill3ElitePrefab},
        {"effectSkill3Elite", "effectSkill3Elite", 1, &P::effectSkill3ElitePooler, &P::effectSkill3ElitePrefab},
        {"skill3Elite", "skill3Elite", 1, &P::skill3ElitePooler, &P::skill3ElitePrefab},
    };
    return kRows;
}

}  // namespace Base::Pooler_Creep
