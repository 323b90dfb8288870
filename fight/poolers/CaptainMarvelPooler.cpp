/*
 * Holds the pool table of CaptainMarvelPooler, ordered by form from F1 to F3. Each row names a
 * pool and its template and points at the members for both, so a new pool needs a row here as well
 * as its two members in the class.
 */
#include "fight/poolers/CaptainMarvelPooler.h"

namespace Base::Pooler {

std::span<const PoolRow<CaptainMarvelPooler>> CaptainMarvelPooler::pools() {
    using P = CaptainMarvelPooler;
    // The optional last value is set row by row: effectSkill2F2 and skill2F2Player give 2, while
    // skill2F2Enemy leaves it to PoolRow's default. Player and Enemy rows therefore cannot be
    // assumed to carry the same numbers.
    static constexpr PoolRow<P> kRows[] = {
        {"skill1F1Player", "skill1F1Player", 5, &P::skill1F1PlayerPooler, &P::skill1F1PlayerPrefab},
        {"skill1F1Enemy", "skill1F1Enemy", 5, &P::skill1F1EnemyPooler, &P::skill1F1EnemyPrefab},
        {"tuLucSkill2F1", "tuLucSkill2F1", 1, &P::tuLucSkill2F1Pooler, &P::tuLucSkill2F1Prefab},
        {"tuLucSkill3F1", "tuLucSkill3F1", 1, &P::tuLucSkill3F1Pooler, &P::tuLucSkill3F1Prefab},
        {"effectSkill2F1", "effectSkill2F1", 1, &P::effectSkill2F1Pooler, &P::effectSkill2F1Prefab},
        {"skill2F1", "skill2F1", 1, &P::skill2F1Pooler, &P::skill2F1Prefab},
        {"skill3F1", "skill3F1", 1, &P::skill3F1Pooler, &P::skill3F1Prefab},
        {"tuLucSkill2F2", "tuLucSkill2F2", 1, &P::tuLucSkill2F2Pooler, &P::tuLucSkill2F2Prefab},
        {"tuLucSkill3F2", "tuLucSkill3F2", 1, &P::tuLucSkill3F2Pooler, &P::tuLucSkill3F2Prefab},
        {"effectSkill2F2", "effectSkill2F2", 1, &P::effectSkill2F2Pooler, &P::effectSkill2F2Prefab, 2},
        {"skill2F2Player", "skill2F2Player", 1, &P::skill2F2PlayerPooler, &P::skill2F2PlayerPrefab, 2},
        {"skill2F2Enemy", "skill2F2Enemy", 1, &P::skill2F2EnemyPooler, &P::skill2F2EnemyPrefab},
        {"tuLucSkill2F3", "tuLucSkill2F3", 1, &P::tuLucSkill2F3Pooler, &P::tuLucSkill2F3Prefab},
        {"tuLucSkill3F3", "tuLucSkill3F3", 1, &P::tuLucSkill3F3Pooler, &P::tuLucSkill3F3Prefab},
        {"effectSkill2F3", "effectSkill2F3", 1, &P::effectSkill2F3Pooler, &P::effectSkill2F3Prefab},
        {"effectSkill3F3", "effectSkill3F3", 1, &P::effectSkill3F3Pooler, &P::effectSkill3F3Prefab},
    };
    return kRows;
}

}  // namespace Base::Pooler
