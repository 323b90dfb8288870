/*
 * Lists the creep pools first and the elite pools after them, as constant rows that join names to
 * members.
 */
#include "fight/poolers/DoctorStrangeCreepPooler.h"

namespace Base::Pooler_Creep {

std::span<const PoolRow<DoctorStrangeCreepPooler>> DoctorStrangeCreepPooler::pools() {
    using P = DoctorStrangeCreepPooler;
    // The skill-2 effect and the skill itself differ in their last value, 5 against 2, though both
    // have 1 as third value. The remaining rows leave the last value to PoolRow's default.
    static constexpr PoolRow<P> kRows[] = {
        {"tuLucSkill2Creep", "tuLucSkill2Creep", 1, &P::tuLucSkill2CreepPooler, &P::tuLucSkill2CreepPrefab},
        {"effectSkill2Creep", "effectSkill2Creep", 1, &P::effectSkill2CreepPooler, &P::effectSkill2CreepPrefab, 5},
        {"skill2Creep", "skill2Creep", 1, &P::skill2CreepPooler, &P::skill2CreepPrefab, 2},
        {"tuLucSkill3Elite", "tuLucSkill3Elite", 1, &P::tuLucSkill3ElitePooler, &P::tuLucSkill3ElitePrefab},
        {"effectSkill3Elite", "effectSkill3Elite", 2, &P::effectSkill3ElitePooler, &P::effectSkill3ElitePrefab},
        {"skill3Elite", "skill3Elite", 1, &P::skill3ElitePooler, &P::skill3ElitePrefab},
    };
    return kRows;
}

}  // namespace Base::Pooler_Creep
