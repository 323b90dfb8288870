/*
 * Supplies the table that ties each pool name to its pool member and template member.
 */
#include "fight/poolers/Android16PoolerManager.h"

std::span<const PoolRow<Android16PoolerManager>> Android16PoolerManager::pools() {
    using P = Android16PoolerManager;
    // Row order is the making order, and differs from the header's pool members: effectSkill3
    // comes before effectPunch here.
    static constexpr PoolRow<P> kRows[] = {
        {"skill3Player", "skill3Player", 5, &P::skill3PlayerPooler, &P::skill3PlayerPrefab},
        {"skill3Enemy", "skill3Enemy", 5, &P::skill3EnemyPooler, &P::skill3EnemyPrefab},
        {"effectSkill3", "effectSkill3", 5, &P::effectSkill3Pooler, &P::effectSkill3Prefab},
        {"effectPunch", "effectPunch", 5, &P::effectPunchPooler, &P::effectPunchPrefab},
    };
    return kRows;
}
