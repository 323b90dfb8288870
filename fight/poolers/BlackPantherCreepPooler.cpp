/*
 * Lists the pools of the BlackPanther creep family as a constant table. Each row joins two names
 * and a number to a pair of members, one for the pool and one for its template.
 */
#include "fight/poolers/BlackPantherCreepPooler.h"

namespace Base::Pooler_Creep {

// A static method has no object to point into, so the rows hold pointers to members, which become
// real fields only when applied to an owner instance.
std::span<const PoolRow<BlackPantherCreepPooler>> BlackPantherCreepPooler::pools() {
    using P = BlackPantherCreepPooler;
    static constexpr PoolRow<P> kRows[] = {
        {"tuLucSkill2Creep", "tuLucSkill2Creep", 1, &P::tuLucSkill2CreepPooler, &P::tuLucSkill2CreepPrefab},
        {"effectSkill2Creep", "effectSkill2Creep", 1, &P::effectSkill2CreepPooler, &P::effectSkill2CreepPrefab},
        {"effectSkill2Elite", "effectSkill2Elite", 1, &P::effectSkill2ElitePooler, &P::effectSkill2ElitePrefab},
        {"tuLucSkill3Elite1", "tuLucSkill3Elite1", 1, &P::tuLucSkill3Elite1Pooler, &P::tuLucSkill3Elite1Prefab},
        {"tuLucSkill3Elite2", "tuLucSkill3Elite2", 1, &P::tuLucSkill3Elite2Pooler, &P::tuLucSkill3Elite2Prefab},
        {"tuLucSkill3Elite3", "tuLucSkill3Elite3", 1, &P::tuLucSkill3Elite3Pooler, &P::tuLucSkill3Elite3Prefab},
        {"tuLucSkill3Elite4", "tuLucSkill3Elite4", 1, &P::tuLucSkill3Elite4Pooler, &P::tuLucSkill3Elite4Prefab},
        {"skill3Elite1", "skill3Elite1", 1, &P::skill3Elite1Pooler, &P::skill3Elite1Prefab},
        {"skill3Elite2", "skill3Elite2", 1, &P::skill3Elite2Pooler, &P::skill3Elite2Prefab},
        {"skill3Elite3", "skill3Elite3", 1, &P::skill3Elite3Pooler, &P::skill3Elite3Prefab},
        {"skill3Elite4", "skill3Elite4", 1, &P::skill3Elite4Pooler, &P::skill3Elite4Prefab},
    };
    // The span does not own the rows; it stays valid because kRows is static.
    return kRows;
}

}  // namespace Base::Pooler_Creep
