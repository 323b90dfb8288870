/*
 * Provides the pool table of SpiderManCreepPooler, with the creep's rows before those of the
 * elite, to the shared code that fills the templates and makes the pools.
 */
#include "fight/poolers/SpiderManCreepPooler.h"

namespace Base::Pooler_Creep {

std::span<const PoolRow<SpiderManCreepPooler>> SpiderManCreepPooler::pools() {
    using P = SpiderManCreepPooler;
    // effectSkill2Elite has 5 copies and burst 20, so 15 spares are made at set-up. skill2Elite
    // also has 5 copies but no burst, so it gets none.
    static constexpr PoolRow<P> kRows[] = {
        {"tuLucSkill2Creep", "tuLucSkill2Creep", 1, &P::tuLucSkill2CreepPooler, &P::tuLucSkill2CreepPrefab},
        {"effectSkill2Creep", "effectSkill2Creep", 1, &P::effectSkill2CreepPooler, &P::effectSkill2CreepPrefab},
        {"tuLucSkill2Elite", "tuLucSkill2Elite", 1, &P::tuLucSkill2ElitePooler, &P::tuLucSkill2ElitePrefab},
        {"effectSkill2Elite", "effectSkill2Elite", 5, &P::effectSkill2ElitePooler, &P::effectSkill2ElitePrefab, 20},
        {"skill2Elite", "skill2Elite", 5, &P::skill2ElitePooler, &P::skill2ElitePrefab},
        {"tuLucSkill3Elite", "tuLucSkill3Elite", 1, &P::tuLucSkill3ElitePooler, &P::tuLucSkill3ElitePrefab},
        {"effectSkill3Elite", "effectSkill3Elite", 1, &P::effectSkill3ElitePooler, &P::effectSkill3ElitePrefab},
    };
    return kRows;
}

}  // namespace Base::Pooler_Creep
