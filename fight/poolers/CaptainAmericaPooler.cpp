/*
 * Describes the pools of CaptainAmericaPooler as a constant table, starting with the skill1 and
 * skill2 pools that carry no form suffix, followed by the F1, F2 and F3 groups. Callers get a view
 * of the rows and need no owner object to read them.
 */
#include "fight/poolers/CaptainAmericaPooler.h"

namespace Base::Pooler {

std::span<const PoolRow<CaptainAmericaPooler>> CaptainAmericaPooler::pools() {
    using P = CaptainAmericaPooler;
    // The two names of a row need not match. In the last row the pool side is skill3T2F3 while the
    // template side is skill2T2F3, and the member pointers follow the same split, so renaming one
    // column to match the other would name a different member.
    static constexpr PoolRow<P> kRows[] = {
        {"skill1Player", "skill1Player", 5, &P::skill1PlayerPooler, &P::skill1PlayerPrefab},
        {"skill1Enemy", "skill1Enemy", 5, &P::skill1EnemyPooler, &P::skill1EnemyPrefab},
        {"skill2", "skill2", 1, &P::skill2Pooler, &P::skill2Prefab},
        {"tuLucSkill2F1", "tuLucSkill2F1", 1, &P::tuLucSkill2F1Pooler, &P::tuLucSkill2F1Prefab},
        {"tuLucSkill3F1", "tuLucSkill3F1", 1, &P::tuLucSkill3F1Pooler, &P::tuLucSkill3F1Prefab},
        {"effectSkill2F1", "effectSkill2F1", 2, &P::effectSkill2F1Pooler, &P::effectSkill2F1Prefab},
        {"effectSkill3F1", "effectSkill3F1", 3, &P::effectSkill3F1Pooler, &P::effectSkill3F1Prefab},
        {"tuLucSkill2F2", "tuLucSkill2F2", 1, &P::tuLucSkill2F2Pooler, &P::tuLucSkill2F2Prefab},
        {"tuLucSkill3F2", "tuLucSkill3F2", 1, &P::tuLucSkill3F2Pooler, &P::tuLucSkill3F2Prefab},
        {"effectSkill2F2", "effectSkill2F2", 2, &P::effectSkill2F2Pooler, &P::effectSkill2F2Prefab},
        {"effectSkill3F2", "effectSkill3F2", 3, &P::effectSkill3F2Pooler, &P::effectSkill3F2Prefab},
        {"tuLucSkill2F3", "tuLucSkill2F3", 1, &P::tuLucSkill2F3Pooler, &P::tuLucSkill2F3Prefab},
        {"effectSkill2F3", "effectSkill2F3", 3, &P::effectSkill2F3Pooler, &P::effectSkill2F3Prefab},
        {"effectSkill3F3", "effectSkill3F3", 3, &P::effectSkill3F3Pooler, &P::effectSkill3F3Prefab},
        {"skill3F3", "skill3F3", 1, &P::skill3F3Pooler, &P::skill3F3Prefab},
        {"skill3T2F3", "skill2T2F3", 1, &P::skill3T2F3Pooler, &P::skill2T2F3Prefab},
    };
    return kRows;
}

}  // namespace Base::Pooler
