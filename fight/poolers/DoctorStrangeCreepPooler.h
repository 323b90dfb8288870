#pragma once
// Pool owner of the effects and projectiles of the DoctorStrange creep family: its creeps and elites.
// Written by tools/gen_pool_owners.py from its owner table; change the table there.
#include <span>

#include "fight/poolers/PoolOwner.h"
#include "fight/poolers/PoolRow.h"
#include "fight/poolers/PoolerRef.h"
#include "platform/core/Template.h"

namespace Base::Pooler_Creep {

class DoctorStrangeCreepPooler : public PoolOwner<DoctorStrangeCreepPooler> {
public:
    static constexpr const char* kResourcePath = "ObjectPooler/CreepPooler/DoctorStrangeCreepPooler";
    static constexpr const char* kClassName = "DoctorStrangeCreepPooler";
    // The pools in making order, with the template each is made from.
    static std::span<const PoolRow<DoctorStrangeCreepPooler>> pools();

    PoolerRef tuLucSkill2CreepPooler;
    PoolerRef effectSkill2CreepPooler;
    PoolerRef skill2CreepPooler;
    PoolerRef tuLucSkill3ElitePooler;
    PoolerRef effectSkill3ElitePooler;
    PoolerRef skill3ElitePooler;

private:
    const plat::Template* tuLucSkill2CreepPrefab = nullptr;
    const plat::Template* effectSkill2CreepPrefab = nullptr;
    const plat::Template* skill2CreepPrefab = nullptr;
    const plat::Template* tuLucSkill3ElitePrefab = nullptr;
    const plat::Template* effectSkill3ElitePrefab = nullptr;
    const plat::Template* skill3ElitePrefab = nullptr;
};

}  // namespace Base::Pooler_Creep
