#pragma once
// Pool owner of the effects and projectiles of the BlackPanther creep family: its creeps and elites.
// Written by tools/gen_pool_owners.py from its owner table; change the table there.
#include <span>

#include "fight/poolers/PoolOwner.h"
#include "fight/poolers/PoolRow.h"
#include "fight/poolers/PoolerRef.h"
#include "platform/core/Template.h"

namespace Base::Pooler_Creep {

class BlackPantherCreepPooler : public PoolOwner<BlackPantherCreepPooler> {
public:
    static constexpr const char* kResourcePath = "ObjectPooler/CreepPooler/BlackPantherCreepPooler";
    static constexpr const char* kClassName = "BlackPantherCreepPooler";
    // The pools in making order, with the template each is made from.
    static std::span<const PoolRow<BlackPantherCreepPooler>> pools();

    PoolerRef tuLucSkill2CreepPooler;
    PoolerRef effectSkill2CreepPooler;
    PoolerRef effectSkill2ElitePooler;
    PoolerRef tuLucSkill3Elite1Pooler;
    PoolerRef tuLucSkill3Elite2Pooler;
    PoolerRef tuLucSkill3Elite3Pooler;
    PoolerRef tuLucSkill3Elite4Pooler;
    PoolerRef skill3Elite1Pooler;
    PoolerRef skill3Elite2Pooler;
    PoolerRef skill3Elite3Pooler;
    PoolerRef skill3Elite4Pooler;

private:
    const plat::Template* tuLucSkill2CreepPrefab = nullptr;
    const plat::Template* effectSkill2CreepPrefab = nullptr;
    const plat::Template* effectSkill2ElitePrefab = nullptr;
    const plat::Template* tuLucSkill3Elite1Prefab = nullptr;
    const plat::Template* tuLucSkill3Elite2Prefab = nullptr;
    const plat::Template* tuLucSkill3Elite3Prefab = nullptr;
    const plat::Template* tuLucSkill3Elite4Prefab = nullptr;
    const plat::Template* skill3Elite1Prefab = nullptr;
    const plat::Template* skill3Elite2Prefab = nullptr;
    const plat::Template* skill3Elite3Prefab = nullptr;
    const plat::Template* skill3Elite4Prefab = nullptr;
};

}  // namespace Base::Pooler_Creep
