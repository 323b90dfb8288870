/*
 * Describes the pools of DeadPoolPooler in a constant table: the skill1 pair first, then the F1,
 * F2 and F3 groups. The method only exposes the rows; it makes no pool and touches no owner
 * object.
 */
#include "fight/poolers/DeadPoolPooler.h"

namespace Base::Pooler {

std::span<const PoolRow<DeadPoolPooler>> DeadPoolPooler::pools() {
    using P = DeadPoolPooler;
    // Values are given by position, so the number after the names and the optional one at the end
    // must not be swapped. For example, skill2F1Player has 3 and 6, and skill2F2 has 3 with the
    // default at the end. In the F3 group effectSkill2F3 and skill2F3Enemy end in 4, while
    // skill2F3Player keeps the default.
    static constexpr PoolRow<P> kRows[] = {
        {"skill1Player", "skill1Player", 5, &P::skill1PlayerPooler, &P::skill1PlayerPrefab},
        {"skill1Enemy", "skill1Enemy", 5, &P::skill1EnemyPooler, &P::skill1EnemyPrefab},
        {"tuLucSkill2F1", "tuLucSkill2F1", 1, &P::tuLucSkill2F1Pooler, &P::tuLucSkill2F1Prefab},
        {"tuLucSkill3F1", "tuLucSkill3F1", 1, &P::tuLucSkill3F1Pooler, &P::tuLucSkill3F1Prefab},
        {"effectSkill2F1", "effectSkill2F1", 2, &P::effectSkill2F1Pooler, &P::effectSkill2F1Prefab, 6},
        {"effectSkill3F1", "effectSkill3F1", 3, &P::effectSkill3F1Pooler, &P::effectSkill3F1Prefab},
        {"skill2F1Player", "skill2F1Player", 3, &P::skill2F1PlayerPooler, &P::skill2F1PlayerPrefab, 6},
        {"skill2F1Enemy", "skill2F1Enemy", 3, &P::skill2F1EnemyPooler, &P::skill2F1EnemyPrefab, 6},
        {"tuLucSkill2F2", "tuLucSkill2F2", 1, &P::tuLucSkill2F2Pooler, &P::tuLucSkill2F2Prefab},
        {"tuLucSkill3F2", "tuLucSkill3F2", 1, &P::tuLucSkill3F2Pooler, &P::tuLucSkill3F2Prefab},
        {"effectSkill2F2", "effectSkill2F2", 2, &P::effectSkill2F2Pooler, &P::effectSkill2F2Prefab},
        {"effectSkill3F2", "effectSkill3F2", 3, &P::effectSkill3F2Pooler, &P::effectSkill3F2Prefab},
        {"skill2F2", "skill2F2", 3, &P::skill2F2Pooler, &P::skill2F2Prefab},
        {"tuLucSkill2F3", "tuLucSkill2F3", 1, &P::tuLucSkill2F3Pooler, &P::tuLucSkill2F3Prefab},
        {"tuLucSkill3F3", "tuLucSkill3F3", 1, &P::tuLucSkill3F3Pooler, &P::tuLucSkill3F3Prefab},
        {"effectSkill2F3", "effectSkill2F3", 3, &P::effectSkill2F3Pooler, &P::effectSkill2F3Prefab, 4},
        {"effectSkill3F3", "effectSkill3F3", 3, &P::effectSkill3F3Pooler, &P::effectSkill3F3Prefab},
        {"skill2F3Player", "skill2F3Player", 3, &P::skill2F3PlayerPooler, &P::skill2F3PlayerPrefab},
        {"skill2F3Enemy", "skill2F3Enemy", 3, &P::skill2F3EnemyPooler, &P::skill2F3EnemyPrefab, 4},
    };
    return kRows;
}

}  // namespace Base::Pooler
