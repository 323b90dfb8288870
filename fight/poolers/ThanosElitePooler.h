#pragma once
// Pool owner of the effects and projectiles of the Thanos elites.
// Written by tools/gen_pool_owners.py from its owner table; change the table there.
#include <span>

#include "fight/poolers/PoolOwner.h"
#include "fight/poolers/PoolRow.h"
#include "fight/poolers/PoolerRef.h"
#include "platform/core/Template.h"

namespace Base::Pooler_Creep {

class ThanosElitePooler : public PoolOwner<ThanosElitePooler> {
public:
    static constexpr const char* kResourcePath = "ObjectPooler/CreepPooler/ThanosElitePooler";
    static constexpr const char* kClassName = "ThanosElitePooler";
    // The pools in making order, with the template each is made from.
    static std::span<const PoolRow<ThanosElitePooler>> pools();

    PoolerRef skill1Pooler;
    PoolerRef tuLucSkill2Elite1Pooler;
    PoolerRef effectSkill2Elite1Pooler;
    PoolerRef tuLucSkill2Elite2Pooler;
    PoolerRef effectSkill2Elite2Pooler;
    PoolerRef tuLucSkill3Elite1Pooler;
    PoolerRef effectSkill3Elite1Pooler;
    PoolerRef tuLucSkill3Elite2Pooler;
    PoolerRef effectSkill3Elite2Pooler;
    PoolerRef skill3Elite1Pooler;
    PoolerRef skill3Elite2Pooler;

private:
    const plat::Template* skill1Prefab = nullptr;
    const plat::Template* tuLucSkill2Elite1Prefab = nullptr;
    const plat::Template* effectSkill2Elite1Prefab = nullptr;
    const plat::Template* tuLucSkill2Elite2Prefab = nullptr;
    const plat::Template* effectSkill2Elite2Prefab = nullptr;
    const plat::Template* tuLucSkill3Elite1Prefab = nullptr;
    const plat::Template* effectSkill3Elite1Prefab = nullptr;
    const plat::Template* tuLucSkill3Elite2Prefab = nullptr;
    const plat::Template* effectSkill3Elite2Prefab = nullptr;
    const plat::Template* skill3Elite1Prefab = nullptr;
    const plat::Template* skill3Elite2Prefab = nullptr;
};

}  // namespace Base::Pooler_Creep
