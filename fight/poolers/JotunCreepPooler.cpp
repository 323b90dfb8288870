/*
 * Holds the pool table for the Jotun creep and its four elites. Rows for skill 2 come first, then
 * the skill 3 pairs, then the skill3Elite rows, and the pools are made in that same order. Every
 * elite has its own rows, so an effect of one elite is never taken from the pool of another.
 */
#include "fight/poolers/JotunCreepPooler.h"

namespace Base::Pooler_Creep {

// setPrefab goes through these rows too, so a template field is reachable by name only if its stem
// stands here. An unknown stem makes setPrefab return false and changes nothing.
std::span<const PoolRow<JotunCreepPooler>> JotunCreepPooler::pools() {
    using P = JotunCreepPooler;
    // All rows ask for 1 copy, and only effectSkill3Elite1 has a burst: 5 minus 1 gives 4 spares.
    // The other rows leave burst at its default of 0, so a second object wanted at the same time
    // has to be newly made by the pool.
    static constexpr PoolRow<P> kRows[] = {
        {"tuLucSkill2Creep", "tuLucSkill2Creep", 1, &P::tuLucSkill2CreepPooler, &P::tuLucSkill2CreepPrefab},
        {"effectSkill2Creep", "effectSkill2Creep", 1, &P::effectSkill2CreepPooler, &P::effectSkill2CreepPrefab},
        {"tuLucSkill2Elite1", "tuLucSkill2Elite1", 1, &P::tuLucSkill2Elite1Pooler, &P::tuLucSkill2Elite1Prefab},
        {"effectSkill2Elite1", "effectSkill2Elite1", 1, &P::effectSkill2Elite1Pooler, &P::effectSkill2Elite1Prefab},
        {"tuLucSkill2Elite2", "tuLucSkill2Elite2", 1, &P::tuLucSkill2Elite2Pooler, &P::tuLucSkill2Elite2Prefab},
        {"effectSkill2Elite2", "effectSkill2Elite2", 1, &P::effectSkill2Elite2Pooler, &P::effectSkill2Elite2Prefab},
        {"tuLucSkill2Elite3", "tuLucSkill2Elite3", 1, &P::tuLucSkill2Elite3Pooler, &P::tuLucSkill2Elite3Prefab},
        {"effectSkill2Elite3", "effectSkill2Elite3", 1, &P::effectSkill2Elite3Pooler, &P::effectSkill2Elite3Prefab},
        {"tuLucSkill2Elite4", "tuLucSkill2Elite4", 1, &P::tuLucSkill2Elite4Pooler, &P::tuLucSkill2Elite4Prefab},
        {"effectSkill2Elite4", "effectSkill2Elite4", 1, &P::effectSkill2Elite4Pooler, &P::effectSkill2Elite4Prefab},
        {"tuLucSkill3Elite1", "tuLucSkill3Elite1", 1, &P::tuLucSkill3Elite1Pooler, &P::tuLucSkill3Elite1Prefab},
        {"effectSkill3Elite1", "effectSkill3Elite1", 1, &P::effectSkill3Elite1Pooler, &P::effectSkill3Elite1Prefab, 5},
        {"tuLucSkill3Elite2", "tuLucSkill3Elite2", 1, &P::tuLucSkill3Elite2Pooler, &P::tuLucSkill3Elite2Prefab},
        {"effectSkill3Elite2", "effectSkill3Elite2", 1, &P::effectSkill3Elite2Pooler, &P::effectSkill3Elite2Prefab},
        {"tuLucSkill3Elite3", "tuLucSkill3Elite3", 1, &P::tuLucSkill3Elite3Pooler, &P::tuLucSkill3Elite3Prefab},
        {"effectSkill3Elite3", "effectSkill3Elite3", 1, &P::effectSkill3Elite3Pooler, &P::effectSkill3Elite3Prefab},
        {"tuLucSkill3Elite4", "tuLucSkill3Elite4", 1, &P::tuLucSkill3Elite4Pooler, &P::tuLucSkill3Elite4Prefab},
        {"effectSkill3Elite4", "effectSkill3Elite4", 1, &P::effectSkill3Elite4Pooler, &P::effectSkill3Elite4Prefab},
        {"skill3Elite1", "skill3Elite1", 1, &P::skill3Elite1Pooler, &P::skill3Elite1Prefab},
        {"skill3Elite2", "skill3Elite2", 1, &P::skill3Elite2Pooler, &P::skill3Elite2Prefab},
        {"skill3Elite3", "skill3Elite3", 1, &P::skill3Elite3Pooler, &P::skill3Elite3Prefab},
        {"skill3Elite4", "skill3Elite4", 1, &P::skill3Elite4Pooler, &P::skill3Elite4Prefab},
    };
    // Static storage keeps the rows alive after the return, and repeated calls view the same
    // array.
    return kRows;
}

}  // namespace Base::Pooler_Creep
