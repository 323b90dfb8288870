/*
 * Supplies the pool table that tells the shared owner code what HawkEyePooler holds. That code
 * reads the table in two ways: setPrefab looks a row up by its template stem and fills the
 * template field, and Initialized walks from top to bottom and calls InstancePooler once per row
 * with that field. Templates therefore have to be in place before the pools are made; setting one
 * later changes the field but not the pool already built.
 */
#include "fight/poolers/HawkEyePooler.h"

namespace Base::Pooler {

std::span<const PoolRow<HawkEyePooler>> HawkEyePooler::pools() {
    using P = HawkEyePooler;
    // Spares are burst minus copies when burst is larger. effectF1 has 5 copies and burst 10, so 5
    // spares; effectSkill2F2 has 1 and 4, so 3; skill2F2Player has 1 and 6, so 5, while
    // skill2F2Enemy has 1 and 3, so 2. Rows without a sixth value keep burst 0 and get no spares.
    static constexpr PoolRow<P> kRows[] = {
        {"skill1F1Player", "skill1F1Player", 5, &P::skill1F1PlayerPooler, &P::skill1F1PlayerPrefab},
        {"skill1F1Enemy", "skill1F1Enemy", 5, &P::skill1F1EnemyPooler, &P::skill1F1EnemyPrefab},
        {"skill1F3Player", "skill1F3Player", 5, &P::skill1F3PlayerPooler, &P::skill1F3PlayerPrefab},
        {"skill1F3Enemy", "skill1F3Enemy", 5, &P::skill1F3EnemyPooler, &P::skill1F3EnemyPrefab},
        {"tuLucSkill2F1", "tuLucSkill2F1", 1, &P::tuLucSkill2F1Pooler, &P::tuLucSkill2F1Prefab},
        {"tuLucSkill3F1", "tuLucSkill3F1", 1, &P::tuLucSkill3F1Pooler, &P::tuLucSkill3F1Prefab},
        {"effectF1", "effectF1", 5, &P::effectF1Pooler, &P::effectF1Prefab, 10},
        {"skillF1Player", "skillF1Player", 10, &P::skillF1PlayerPooler, &P::skillF1PlayerPrefab},
        {"skillF1Enemy", "skillF1Enemy", 10, &P::skillF1EnemyPooler, &P::skillF1EnemyPrefab},
        {"tuLucSkill2F2", "tuLucSkill2F2", 1, &P::tuLucSkill2F2Pooler, &P::tuLucSkill2F2Prefab},
        {"tuLucSkill3F2", "tuLucSkill3F2", 1, &P::tuLucSkill3F2Pooler, &P::tuLucSkill3F2Prefab},
        {"effectSkill2F2", "effectSkill2F2", 1, &P::effectSkill2F2Pooler, &P::effectSkill2F2Prefab, 4},
        {"effectSkill3F2", "effectSkill3F2", 1, &P::effectSkill3F2Pooler, &P::effectSkill3F2Prefab},
        {"skill2F2Player", "skill2F2Player", 1, &P::skill2F2PlayerPooler, &P::skill2F2PlayerPrefab, 6},
        {"skill2F2Enemy", "skill2F2Enemy", 1, &P::skill2F2EnemyPooler, &P::skill2F2EnemyPrefab, 3},
        {"skill3F2", "skill3F2", 1, &P::skill3F2Pooler, &P::skill3F2Prefab},
        {"tuLucSkill2F3", "tuLucSkill2F3", 1, &P::tuLucSkill2F3Pooler, &P::tuLucSkill2F3Prefab},
        {"tuLucSkill3F3", "tuLucSkill3F3", 1, &P::tuLucSkill3F3Pooler, &P::tuLucSkill3F3Prefab},
        {"effectSkill2F3", "effectSkill2F3", 1, &P::effectSkill2F3Pooler, &P::effectSkill2F3Prefab},
        {"effectSkill3F3", "effectSkill3F3", 5, &P::effectSkill3F3Pooler, &P::effectSkill3F3Prefab},
        {"skill2F3Player", "skill2F3Player", 1, &P::skill2F3PlayerPooler, &P::skill2F3PlayerPrefab},
        {"skill2F3Enemy", "skill2F3Enemy", 1, &P::skill2F3EnemyPooler, &P::skill2F3EnemyPrefab},
        {"skill3F3", "skill3F3", 8, &P::skill3F3Pooler, &P::skill3F3Prefab},
    };
    // The span is only a pointer and a length, so the rows must be static to outlive this call.
    return kRows;
}

}  // namespace Base::Pooler
