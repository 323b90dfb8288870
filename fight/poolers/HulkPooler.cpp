/*
 * Lists the pools of HulkPooler as rows that tie a stem to a pool field, a template field and a
 * copy count. The base class passes the rows to the shared functions, which reach the fields
 * through the member pointers, so no code here touches an object.
 */
#include "fight/poolers/HulkPooler.h"

namespace Base::Pooler {

// Needs no instance: the rows hold member pointers, which are only joined to an owner when the
// shared code writes owner.*row.pool.
std::span<const PoolRow<HulkPooler>> HulkPooler::pools() {
    using P = HulkPooler;
    // effectSkill3F3 is the one row with a burst: 5 copies and burst 6 give 1 spare. The pool and
    // template pointers have different types, so swapping them in a row does not compile, but
    // naming another pool's field does.
    static constexpr PoolRow<P> kRows[] = {
        {"skill1F1Player", "skill1F1Player", 5, &P::skill1F1PlayerPooler, &P::skill1F1PlayerPrefab},
        {"skill1F1Enemy", "skill1F1Enemy", 5, &P::skill1F1EnemyPooler, &P::skill1F1EnemyPrefab},
        {"skill1F2Player", "skill1F2Player", 5, &P::skill1F2PlayerPooler, &P::skill1F2PlayerPrefab},
        {"skill1F2Enemy", "skill1F2Enemy", 5, &P::skill1F2EnemyPooler, &P::skill1F2EnemyPrefab},
        {"skill1F3Player", "skill1F3Player", 5, &P::skill1F3PlayerPooler, &P::skill1F3PlayerPrefab},
        {"skill1F3Enemy", "skill1F3Enemy", 5, &P::skill1F3EnemyPooler, &P::skill1F3EnemyPrefab},
        {"tuLucSkill2F1", "tuLucSkill2F1", 1, &P::tuLucSkill2F1Pooler, &P::tuLucSkill2F1Prefab},
        {"effectSkill2F1", "effectSkill2F1", 1, &P::effectSkill2F1Pooler, &P::effectSkill2F1Prefab},
        {"effectSkill3F1", "effectSkill3F1", 1, &P::effectSkill3F1Pooler, &P::effectSkill3F1Prefab},
        {"tuLucSkill2F2", "tuLucSkill2F2", 1, &P::tuLucSkill2F2Pooler, &P::tuLucSkill2F2Prefab},
        {"tuLucSkill3F2", "tuLucSkill3F2", 1, &P::tuLucSkill3F2Pooler, &P::tuLucSkill3F2Prefab},
        {"effectSkill2F2", "effectSkill2F2", 1, &P::effectSkill2F2Pooler, &P::effectSkill2F2Prefab},
        {"effectSkill3F2", "effectSkill3F2", 1, &P::effectSkill3F2Pooler, &P::effectSkill3F2Prefab},
        {"tuLucSkill2F3", "tuLucSkill2F3", 1, &P::tuLucSkill2F3Pooler, &P::tuLucSkill2F3Prefab},
        {"tuLucSkill3F3", "tuLucSkill3F3", 1, &P::tuLucSkill3F3Pooler, &P::tuLucSkill3F3Prefab},
        {"effectSkill2F3", "effectSkill2F3", 1, &P::effectSkill2F3Pooler, &P::effectSkill2F3Prefab},
        {"effectSkill3F3", "effectSkill3F3", 5, &P::effectSkill3F3Pooler, &P::effectSkill3F3Prefab, 6},
        {"effectSkill3FinalF3", "effectSkill3FinalF3", 1, &P::effectSkill3FinalF3Pooler, &P::effectSkill3FinalF3Prefab},
    };
    // The array converts to a span that carries its length, so a new row needs no count changed
    // elsewhere.
    return kRows;
}

}  // namespace Base::Pooler
