/*
 * Describes the pools of DoctorStrangePooler in a constant table. The skill1 pairs of F1 and F3
 * come first, ahead of the form groups, so the listing is not strictly by form. Each row links a
 * pool member to the template member it is made from.
 */
#include "fight/poolers/DoctorStrangePooler.h"

namespace Base::Pooler {

std::span<const PoolRow<DoctorStrangePooler>> DoctorStrangePooler::pools() {
    using P = DoctorStrangePooler;
    // Not each form has the same set of rows: effectSkill3FinalF1 exists for F1 alone, and the F3
    // group has no tuLuc rows. Code for one form cannot count on a member of the same pattern in
    // another. The three skill-3 rows of F3 share the third value 6, but only skill3F3Player adds
    // a last value, 12.
    static constexpr PoolRow<P> kRows[] = {
        {"skill1F1Player", "skill1F1Player", 5, &P::skill1F1PlayerPooler, &P::skill1F1PlayerPrefab},
        {"skill1F1Enemy", "skill1F1Enemy", 5, &P::skill1F1EnemyPooler, &P::skill1F1EnemyPrefab},
        {"skill1F3Player", "skill1F3Player", 5, &P::skill1F3PlayerPooler, &P::skill1F3PlayerPrefab},
        {"skill1F3Enemy", "skill1F3Enemy", 5, &P::skill1F3EnemyPooler, &P::skill1F3EnemyPrefab},
        {"tuLucSkill2F1", "tuLucSkill2F1", 1, &P::tuLucSkill2F1Pooler, &P::tuLucSkill2F1Prefab},
        {"tuLucSkill3F1", "tuLucSkill3F1", 1, &P::tuLucSkill3F1Pooler, &P::tuLucSkill3F1Prefab},
        {"effectSkill2F1", "effectSkill2F1", 2, &P::effectSkill2F1Pooler, &P::effectSkill2F1Prefab},
        {"effectSkill3F1", "effectSkill3F1", 1, &P::effectSkill3F1Pooler, &P::effectSkill3F1Prefab},
        {"effectSkill3FinalF1", "effectSkill3FinalF1", 1, &P::effectSkill3FinalF1Pooler, &P::effectSkill3FinalF1Prefab},
        {"skill2F1", "skill2F1", 1, &P::skill2F1Pooler, &P::skill2F1Prefab},
        {"skill3F1", "skill3F1", 1, &P::skill3F1Pooler, &P::skill3F1Prefab},
        {"tuLucSkill2F2", "tuLucSkill2F2", 3, &P::tuLucSkill2F2Pooler, &P::tuLucSkill2F2Prefab},
        {"effectSkill2F2", "effectSkill2F2", 3, &P::effectSkill2F2Pooler, &P::effectSkill2F2Prefab},
        {"effectSkill3F2", "effectSkill3F2", 2, &P::effectSkill3F2Pooler, &P::effectSkill3F2Prefab},
        {"skill2F2Player", "skill2F2Player", 3, &P::skill2F2PlayerPooler, &P::skill2F2PlayerPrefab},
        {"skill2F2Enemy", "skill2F2Enemy", 3, &P::skill2F2EnemyPooler, &P::skill2F2EnemyPrefab},
        {"skill3F2", "skill3F2", 1, &P::skill3F2Pooler, &P::skill3F2Prefab},
        {"effectSkill2F3", "effectSkill2F3", 1, &P::effectSkill2F3Pooler, &P::effectSkill2F3Prefab, 2},
        {"effectSkill3F3", "effectSkill3F3", 6, &P::effectSkill3F3Pooler, &P::effectSkill3F3Prefab},
        {"skill2F3", "skill2F3", 1, &P::skill2F3Pooler, &P::skill2F3Prefab, 2},
        {"skill3F3Player", "skill3F3Player", 6, &P::skill3F3PlayerPooler, &P::skill3F3PlayerPrefab, 12},
        {"skill3F3Enemy", "skill3F3Enemy", 6, &P::skill3F3EnemyPooler, &P::skill3F3EnemyPrefab},
    };
    // The rows outlive the call because the array is static, so the returned view may be kept.
    return kRows;
}

}  // namespace Base::Pooler
