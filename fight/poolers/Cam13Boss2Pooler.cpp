/*
 * Gives the boss's seven pools as a constant table, grouped by skill from skill1 to skill3.
 */
#include "fight/poolers/Cam13Boss2Pooler.h"

namespace Base::Pooler_Creep {

std::span<const PoolRow<Cam13Boss2Pooler>> Cam13Boss2Pooler::pools() {
    using P = Cam13Boss2Pooler;
    // The effectSkill2 row alone sets the optional last value, 5; the others keep PoolRow's
    // default. Its third value is still 1, so the two numbers are set independently.
    static constexpr PoolRow<P> kRows[] = {
        {"skill1", "skill1", 5, &P::skill1Pooler, &P::skill1Prefab},
        {"tuLucSkill2", "tuLucSkill2", 1, &P::tuLucSkill2Pooler, &P::tuLucSkill2Prefab},
        {"effectSkill2", "effectSkill2", 1, &P::effectSkill2Pooler, &P::effectSkill2Prefab, 5},
        {"skill2", "skill2", 1, &P::skill2Pooler, &P::skill2Prefab},
        {"tuLucSkill3", "tuLucSkill3", 1, &P::tuLucSkill3Pooler, &P::tuLucSkill3Prefab},
        {"effectSkill3", "effectSkill3", 2, &P::effectSkill3Pooler, &P::effectSkill3Prefab},
        {"skill3", "skill3", 1, &P::skill3Pooler, &P::skill3Prefab},
    };
    return kRows;
}

}  // namespace Base::Pooler_Creep
