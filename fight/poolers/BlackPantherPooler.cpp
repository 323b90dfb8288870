/*
 * Describes the pools of BlackPantherPooler in one constant table that pools() hands out as a
 * view. The rows run through the F1 pools, then F2, then F3, and that is the order in which they
 * are listed for making. Each row carries the member pointers through which a pool and its
 * template are reached on an owner object.
 */
#include "fight/poolers/BlackPantherPooler.h"

namespace Base::Pooler {

std::span<const PoolRow<BlackPantherPooler>> BlackPantherPooler::pools() {
    using P = BlackPantherPooler;
    // Some skills have separate Player and Enemy rows, each with its own pool and template, so a
    // change to one side does not carry over to the other. The two skill2F2 rows end in an extra
    // 3; the other rows leave that value out and take the default of PoolRow.
    static constexpr PoolRow<P> kRows[] = {
        {"tuLucSkill2F1", "tuLucSkill2F1", 1, &P::tuLucSkill2F1Pooler, &P::tuLucSkill2F1Prefab},
        {"tuLucSkill3F1", "tuLucSkill3F1", 1, &P::tuLucSkill3F1Pooler, &P::tuLucSkill3F1Prefab},
        {"effectSkill2F1", "effectSkill2F1", 2, &P::effectSkill2F1Pooler, &P::effectSkill2F1Prefab},
        {"effectSkill3F1", "effectSkill3F1", 3, &P::effectSkill3F1Pooler, &P::effectSkill3F1Prefab},
        {"skill1F1Player", "skill1F1Player", 5, &P::skill1F1PlayerPooler, &P::skill1F1PlayerPrefab},
        {"skill1F1Enemy", "skill1F1Enemy", 5, &P::skill1F1EnemyPooler, &P::skill1F1EnemyPrefab},
        {"skill2F1Player", "skill2F1Player", 2, &P::skill2F1PlayerPooler, &P::skill2F1PlayerPrefab},
        {"skill2F1Enemy", "skill2F1Enemy", 2, &P::skill2F1EnemyPooler, &P::skill2F1EnemyPrefab},
        {"tuLucSkill2F2", "tuLucSkill2F2", 1, &P::tuLucSkill2F2Pooler, &P::tuLucSkill2F2Prefab},
        {"tuLucSkill3F2", "tuLucSkill3F2", 1, &P::tuLucSkill3F2Pooler, &P::tuLucSkill3F2Prefab},
        {"effectSkill2F2", "effectSkill2F2", 2, &P::effectSkill2F2Pooler, &P::effectSkill2F2Prefab},
        {"effectSkill3F2", "effectSkill3F2", 3, &P::effectSkill3F2Pooler, &P::effectSkill3F2Prefab},
        {"skill2F2Player", "skill2F2Player", 2, &P::skill2F2PlayerPooler, &P::skill2F2PlayerPrefab, 3},
        {"skill2F2Enemy", "skill2F2Enemy", 2, &P::skill2F2EnemyPooler, &P::skill2F2EnemyPrefab, 3},
        {"tuLucSkill2F3", "tuLucSkill2F3", 1, &P::tuLucSkill2F3Pooler, &P::tuLucSkill2F3Prefab},
        {"tuLucSkill3F3", "tuLucSkill3F3", 1, &P::tuLucSkill3F3Pooler, &P::tuLucSkill3F3Prefab},
        {"effectSkill2F3", "effectSkill2F3", 3, &P::effectSkill2F3Pooler, &P::effectSkill2F3Prefab},
        {"skill1F3Player", "skill1F3Player", 5, &P::skill1F3PlayerPooler, &P::skill1F3PlayerPrefab},
        {"skill1F3Enemy", "skill1F3Enemy", 5, &P::skill1F3EnemyPooler, &P::skill1F3EnemyPrefab},
    };
    return kRows;
}

}  // namespace Base::Pooler
