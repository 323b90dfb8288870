/*
 * Describes the pools of LokiPooler for the code in PoolRow.h that fills templates and makes
 * pools. Each row ties names used for lookup and logging to the two fields they stand for, and
 * states how many objects to prepare.
 */
#include "fight/poolers/LokiPooler.h"

namespace Base::Pooler {

std::span<const PoolRow<LokiPooler>> LokiPooler::pools() {
    using P = LokiPooler;
    // Three rows plan for a burst: skill2F1 has 1 copy and burst 2, so 1 spare, and effectSkill2F3
    // and effectSkill3F3 have 1 copy and burst 4, so 3 spares each. The sets differ by form: the
    // F2 rows cover skill 3 alone.
    static constexpr PoolRow<P> kRows[] = {
        {"skill1F1Player", "skill1F1Player", 5, &P::skill1F1PlayerPooler, &P::skill1F1PlayerPrefab},
        {"skill1F1Enemy", "skill1F1Enemy", 5, &P::skill1F1EnemyPooler, &P::skill1F1EnemyPrefab},
        {"skill1F3Player", "skill1F3Player", 5, &P::skill1F3PlayerPooler, &P::skill1F3PlayerPrefab},
        {"skill1F3Enemy", "skill1F3Enemy", 5, &P::skill1F3EnemyPooler, &P::skill1F3EnemyPrefab},
        {"tuLucSkill2F1", "tuLucSkill2F1", 1, &P::tuLucSkill2F1Pooler, &P::tuLucSkill2F1Prefab},
        {"tuLucSkill3F1", "tuLucSkill3F1", 1, &P::tuLucSkill3F1Pooler, &P::tuLucSkill3F1Prefab},
        {"effectSkill2F1", "effectSkill2F1", 1, &P::effectSkill2F1Pooler, &P::effectSkill2F1Prefab},
        {"effectSkill3F1", "effectSkill3F1", 1, &P::effectSkill3F1Pooler, &P::effectSkill3F1Prefab},
        {"skill2F1", "skill2F1", 1, &P::skill2F1Pooler, &P::skill2F1Prefab, 2},
        {"skill3F1", "skill3F1", 1, &P::skill3F1Pooler, &P::skill3F1Prefab},
        {"tuLucSkill3F2", "tuLucSkill3F2", 1, &P::tuLucSkill3F2Pooler, &P::tuLucSkill3F2Prefab},
        {"effectSkill3F2", "effectSkill3F2", 1, &P::effectSkill3F2Pooler, &P::effectSkill3F2Prefab},
        {"skill3F2", "skill3F2", 1, &P::skill3F2Pooler, &P::skill3F2Prefab},
        {"tuLucSkill2F3", "tuLucSkill2F3", 1, &P::tuLucSkill2F3Pooler, &P::tuLucSkill2F3Prefab},
        {"tuLucSkill3F3", "tuLucSkill3F3", 1, &P::tuLucSkill3F3Pooler, &P::tuLucSkill3F3Prefab},
        {"effectSkill2F3", "effectSkill2F3", 1, &P::effectSkill2F3Pooler, &P::effectSkill2F3Prefab, 4},
        {"effectSkill3F3", "effectSkill3F3", 1, &P::effectSkill3F3Pooler, &P::effectSkill3F3Prefab, 4},
        {"skill3F3", "skill3F3", 1, &P::skill3F3Pooler, &P::skill3F3Prefab},
    };
    // Callers get read-only rows; what changes at run time is the owner's fields, not this table.
    return kRows;
}

}  // namespace Base::Pooler
