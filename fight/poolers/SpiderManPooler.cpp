/*
 * Defines which pools SpiderManPooler owns and how large each one starts. Setting a template and
 * making the pools both run over these rows, so the two steps agree on which fields exist. A row
 * whose template is still null is logged and the rest are made as usual.
 */
#include "fight/poolers/SpiderManPooler.h"

namespace Base::Pooler {

// The class name is needed in the span type because a row's member pointers belong to one owner
// class and cannot be applied to another.
std::span<const PoolRow<SpiderManPooler>> SpiderManPooler::pools() {
    using P = SpiderManPooler;
    // Five rows have a burst above their copies: effectSkill2FinalF1 (1, burst 2) gets 1 spare,
    // effectSkill2F2 (5, burst 6) gets 1, effectSkill2F3 (3, burst 6) gets 3, effectSkill3F3 (3,
    // burst 9) gets 6 and skill2F3 (1, burst 2) gets 1. A burst equal to or below the copies would
    // add nothing.
    static constexpr PoolRow<P> kRows[] = {
        {"skill1Player", "skill1Player", 5, &P::skill1PlayerPooler, &P::skill1PlayerPrefab},
        {"skill1Enemy", "skill1Enemy", 5, &P::skill1EnemyPooler, &P::skill1EnemyPrefab},
        {"tuLucSkill3F1", "tuLucSkill3F1", 1, &P::tuLucSkill3F1Pooler, &P::tuLucSkill3F1Prefab},
        {"effectSkill2F1", "effectSkill2F1", 1, &P::effectSkill2F1Pooler, &P::effectSkill2F1Prefab},
        {"effectSkill2FinalF1", "effectSkill2FinalF1", 1, &P::effectSkill2FinalF1Pooler, &P::effectSkill2FinalF1Prefab,
         2},
        {"effectSkill3F1", "effectSkill3F1", 5, &P::effectSkill3F1Pooler, &P::effectSkill3F1Prefab},
        {"effectSkill3FinalF1", "effectSkill3FinalF1", 1, &P::effectSkill3FinalF1Pooler, &P::effectSkill3FinalF1Prefab},
        {"skill2F1", "skill2F1", 1, &P::skill2F1Pooler, &P::skill2F1Prefab},
        {"tuLucSkill2F2", "tuLucSkill2F2", 1, &P::tuLucSkill2F2Pooler, &P::tuLucSkill2F2Prefab},
        {"tuLucSkill3F2", "tuLucSkill3F2", 1, &P::tuLucSkill3F2Pooler, &P::tuLucSkill3F2Prefab},
        {"effectSkill2F2", "effectSkill2F2", 5, &P::effectSkill2F2Pooler, &P::effectSkill2F2Prefab, 6},
        {"effectSkill2FinalF2", "effectSkill2FinalF2", 1, &P::effectSkill2FinalF2Pooler, &P::effectSkill2FinalF2Prefab},
        {"effectSkill3FinalF2", "effectSkill3FinalF2", 1, &P::effectSkill3FinalF2Pooler, &P::effectSkill3FinalF2Prefab},
        {"skill2F2", "skill2F2", 5, &P::skill2F2Pooler, &P::skill2F2Prefab},
        {"tuLucSkill2F3", "tuLucSkill2F3", 1, &P::tuLucSkill2F3Pooler, &P::tuLucSkill2F3Prefab},
        {"tuLucSkill3F3", "tuLucSkill3F3", 1, &P::tuLucSkill3F3Pooler, &P::tuLucSkill3F3Prefab},
        {"effectSkill2F3", "effectSkill2F3", 3, &P::effectSkill2F3Pooler, &P::effectSkill2F3Prefab, 6},
        {"effectSkill2FinalF3", "effectSkill2FinalF3", 1, &P::effectSkill2FinalF3Pooler, &P::effectSkill2FinalF3Prefab},
        {"effectSkill3F3", "effectSkill3F3", 3, &P::effectSkill3F3Pooler, &P::effectSkill3F3Prefab, 9},
        {"effectSkill3FinalF3", "effectSkill3FinalF3", 1, &P::effectSkill3FinalF3Pooler, &P::effectSkill3FinalF3Prefab},
        {"skill2F3", "skill2F3", 1, &P::skill2F3Pooler, &P::skill2F3Prefab, 2},
    };
    // Returning a view copies no rows, and it stays valid for the whole run because the array is
    // static.
    return kRows;
}

}  // namespace Base::Pooler
