#pragma once
// Pool owner of the effects and projectiles of the CaptainAmerica creep family: its creeps and elites.
// Written by tools/gen_pool_owners.py from its owner table; change the table there.
#include <span>

#include "fight/poolers/PoolOwner.h"
#include "fight/poolers/PoolRow.h"
#include "fight/poolers/PoolerRef.h"
#include "platform/core/Template.h"

namespace Base::Pooler_Creep {

class CaptainAmericaCreepPooler : public PoolOwner<CaptainAmericaCreepPooler> {
public:
    static constexpr const char* kResourcePath = "ObjectPooler/CreepPooler/CaptainAmericaCreepPooler";
    static constexpr const char* kClassName = "CaptainAmericaCreepPooler";
    // The pools in making order, with the template each is made from.
    static std::span<const PoolRow<CaptainAmericaCreepPooler>> pools();

    PoolerRef tuLucSkill2CreepPooler;
    PoolerRef effectSkill2CreepPooler;
    PoolerRef tuLucSkill2ElitePooler;
    PoolerRef effectSkill2ElitePooler;
    PoolerRef tuLucSkill3ElitePooler;
    PoolerRef effectSkill3ElitePooler;

private:
    const plat::Template* tuLucSkill2CreepPrefab = nullptr;
    const plat::Template* effectSkill2CreepPrefab = nullptr;
    const plat::Template* tuLucSkill2ElitePrefab = nullptr;
    const plat::Template* effectSkill2ElitePrefab = nullptr;
    const plat::Template* tuLucSkill3ElitePrefab = nullptr;
    const plat::Template* effectSkill3ElitePrefab = nullptr;
};

}  // namespace Base::Pooler_Creep
