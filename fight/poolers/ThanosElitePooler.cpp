/*
 * Supplies the constant table that binds each pool of the Thanos elites to two members of the
 * owner, its handle and its template. The rows hold pointers to members and not addresses in one
 * object, so a single table serves every instance.
 */
#include "fight/poolers/ThanosElitePooler.h"

namespace Base::Pooler_Creep {

// Being a static member, this may name the private Prefab fields.
std::span<const PoolRow<ThanosElitePooler>> ThanosElitePooler::pools() {
    using P = ThanosElitePooler;
    // Static storage keeps the returned span valid after the call; a plain local array would leave
    // it dangling. Row order is the making order.
    static constexpr PoolRow<P> kRows[] = {
        {"skill1", "skill1", 3, &P::skill1Pooler, &P::skill1Prefab},
        {"tuLucSkill2Elite1", "tuLucSkill2Elite1", 1, &P::tuLucSkill2Elite1Pooler, &P::tuLucSkill2Elite1Prefab},
        {"effectSkill2Elite1", "effectSkill2Elite1", 1, &P::effectSkill2Elite1Pooler, &P::effectSkill2Elite1Prefab},
        {"tuLucSkill2Elite2", "tuLucSkill2Elite2", 1, &P::tuLucSkill2Elite2Pooler, &P::tuLucSkill2Elite2Prefab},
        {"effectSkill2Elite2", "effectSkill2Elite2", 1, &P::effectSkill2Elite2Pooler, &P::effectSkill2Elite2Prefab},
        {"tuLucSkill3Elite1", "tuLucSkill3Elite1", 1, &P::tuLucSkill3Elite1Pooler, &P::tuLucSkill3Elite1Prefab},
        {"effectSkill3Elite1", "effectSkill3Elite1", 2, &P::effectSkill3Elite1Pooler, &P::effectSkill3Elite1Prefab},
        {"tuLucSkill3Elite2", "tuLucSkill3Elite2", 1, &P::tuLucSkill3Elite2Pooler, &P::tuLucSkill3Elite2Prefab},
        {"effectSkill3Elite2", "effectSkill3Elite2", 2, &P::effectSkill3Elite2Pooler, &P::effectSkill3Elite2Prefab},
        {"skill3Elite1", "skill3Elite1", 1, &P::skill3Elite1Pooler, &P::skill3Elite1Prefab},
        {"skill3Elite2", "skill3Elite2", 1, &P::skill3Elite2Pooler, &P::skill3Elite2Prefab},
    };
    return kRows;
}

}  // namespace Base::Pooler_Creep
